// The progress file: what is stored comes back after a restart; a damaged file
// or another program's database is kept aside untouched, a locked or read-only
// one left as it is, while practice goes on in memory.
#include "practice/ProgressFile.h"
#include "practice/ProgressStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <thread>

#include <unistd.h>

using namespace zu::practice;

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened (missing file, or a
// folder at the path). A failed read then shows up as a mismatch against `before` instead of
// stopping the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening WriteOnly creates the file or replaces what it held. A failed open is recorded as a test
// failure, but only this helper returns, so the calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The files beside the database whose names begin with its own and that are
// not the database itself: what was kept aside.
QStringList asideFiles(const QString &dbPath)
{
    const QFileInfo info(dbPath);
    QStringList out;
    // Folders are listed too, because a folder standing at the database's path is also set aside.
    // The -wal and -shm names are skipped so SQLite's companion files of a moved database are not
    // counted as a second file set aside.
    for (const QString &name : info.dir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.startsWith(info.fileName() + ".unusable-") && !name.endsWith("-wal") && !name.endsWith("-shm"))
            out << info.dir().filePath(name);
    return out;
}

// Builds a progress record from the answer counts. The streak is answers minus misses, and
// lastAnswer is a fixed base plus the answer count, so answered(1, 0, 2, 13) gives lastAnswer
// 1'700'000'000'001, the value checked after the restart.
ItemProgress answered(int answers, int misses, int box, qint64 due)
{
    ItemProgress p;
    p.answers = answers;
    p.misses = misses;
    p.box = box;
    p.streak = answers - misses;
    p.due = due;
    p.lastAnswer = 1'700'000'000'000 + answers;
    return p;
}

// Gives -1 when the file cannot be opened, the statement fails or no row comes back. The
// connection lives in an inner scope so the QSqlDatabase and QSqlQuery are gone before
// removeDatabase, which Qt reports as a connection still in use otherwise.
qint32 pragma(const QString &path, const char *name)
{
    qint32 value = -1;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "pragma");
        raw.setDatabaseName(path);
        QSqlQuery q(raw);
        if (raw.open() && q.exec(QStringLiteral("PRAGMA %1").arg(name)) && q.next())
            value = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("pragma");
    return value;
}

void setPragma(const QString &path, const char *name, qint32 value)
{
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "pragma");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QVERIFY(QSqlQuery(raw).exec(QStringLiteral("PRAGMA %1 = %2").arg(name).arg(value)));
    }
    QSqlDatabase::removeDatabase("pragma");
}

// Another program's connection, in a thread of its own, that holds an
// exclusive lock on the file (readers shut out too) for holdMs.
class LockHolder {
public:
    // The constructor blocks on ready.get() until the thread has taken the lock or failed. The
    // store under test therefore opens only once the lock is already held.
    LockHolder(const QString &path, int holdMs)
    {
        std::promise<bool> locked;
        std::future<bool> ready = locked.get_future();
        // `locked` is captured by reference. The thread sets it only before the constructor's
        // ready.get() returns and never touches it after.
        m_thread = std::thread([path, holdMs, &locked] {
            {
                QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "holder");
                d.setDatabaseName(path);
                QSqlQuery q(d);
                // The exclusive locking mode, an exclusive transaction and an uncommitted write
                // together keep the file locked. `ok` is false if any one of the four steps fails.
                const bool ok = d.open() && q.exec("PRAGMA locking_mode = EXCLUSIVE") && q.exec("BEGIN EXCLUSIVE")
                                && q.exec("INSERT INTO items (drill, item) VALUES ('x', 'y')");
                // The value is set before the sleep, so the constructor returns while the lock is
                // still held for the whole holdMs.
                locked.set_value(ok);
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                // The rollback drops the placeholder row, so the file's bytes match what they were
                // before the lock, as checked when the store could not open.
                q.exec("ROLLBACK");
                q.finish();
                d.close();
            }
            QSqlDatabase::removeDatabase("holder");
        });
        m_locked = ready.get();
    }
    // Joining here makes leaving the scope wait until the lock is released and the holder's
    // connection removed.
    ~LockHolder() { m_thread.join(); }
    bool locked() const { return m_locked; }

private:
    std::thread m_thread;
    bool m_locked = false;
};

// Practice goes on: an answer is taken and read back.
void practiceGoesOn(ProgressStore &store)
{
    // The record is read back at once, so this passes whether the store keeps its data on file or
    // only in memory.
    Sitting s;
    s.drill = "char";
    s.start = QDateTime::currentDateTimeUtc();
    s.items = 1;
    QVERIFY(store.recordAnswer("char", "天", answered(1, 0, 2, 12), s));
    QCOMPARE(store.items("char").value("天").box, 2);
}

} // namespace

class ProgressStoreTest : public QObject {
    Q_OBJECT

private slots:
    void keptAcrossARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/progress.sqlite"); // the folder is made
        Sitting sitting;
        sitting.drill = "typealong";
        sitting.start = QDateTime::fromMSecsSinceEpoch(1'765'000'000'000, Qt::UTC);
        {
            // The store sits in its own scope so it is destroyed, and its file closed, before the
            // second store opens the same path.
            ProgressStore store(path);
            QVERIFY2(!store.inMemory(), qPrintable(store.problem()));
            QVERIFY(store.problem().isEmpty());
            sitting.items = 1;
            sitting.correct = 1;
            QVERIFY(store.recordAnswer("char", "天", answered(1, 0, 2, 13), sitting));
            QVERIFY(sitting.handle > 0); // the row's id is SQLite's, read back below
            // The same Sitting goes back with its handle set, so the store updates that one row;
            // the single sitting counted after the restart shows this.
            sitting.items = 2;
            sitting.units = 40;
            sitting.keys = 95;
            sitting.backspaces = 3;
            sitting.durationMs = 60'000;
            QVERIFY(store.recordAnswer("char", "地", answered(3, 2, 1, 7), sitting));
            // The answer counts for "char" are 1 for 天 and 3 for 地, which makes the 4 turns read
            // back below.
            QVERIFY(store.recordAnswer("root", "g0", answered(1, 1, 1, 5), sitting));
        }
        ProgressStore again(path);
        QVERIFY(!again.inMemory());
        const auto chars = again.items("char");
        QCOMPARE(chars.size(), 2);
        QCOMPARE(chars.value("地").answers, 3);
        QCOMPARE(chars.value("地").misses, 2);
        QCOMPARE(chars.value("地").due, 7);
        QCOMPARE(chars.value("天").lastAnswer, qint64(1'700'000'000'001));
        QCOMPARE(again.turns("char"), 4);
        QCOMPARE(again.items("root").size(), 1);
        const QList<Sitting> sittings = again.sittings();
        QCOMPARE(sittings.size(), 1); // the one sitting updated, not three rows
        QVERIFY(sittings[0].id > 0);
        QCOMPARE(sittings[0].drill, QString("typealong"));
        QCOMPARE(sittings[0].start, sitting.start);
        QCOMPARE(sittings[0].items, 2);
        QCOMPARE(sittings[0].backspaces, 3);
        // 40 units over 60'000 ms gives 40 per minute; 95 keys over 40 units gives 2.375 keys per
        // unit.
        QCOMPARE(sittings[0].perMinute(), 40.0);
        QCOMPARE(sittings[0].keysPerUnit(), 95.0 / 40);

        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery q(raw);
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), ProgressStore::kSchemaVersion);
        // The query and the database handle are dropped before removeDatabase so no object still
        // refers to the "raw" connection.
        q = QSqlQuery();
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase("raw");
    }

    // Each kind of unusable file: the store works in memory, says so, and the
    // file's bytes are kept under another name; nothing is overwritten.
    void unusableFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("truncated database") << "truncated";
        QTest::newRow("a folder in its place") << "folder";
    }
    // Builds one of the three unusable files at the path, keeping its bytes in `before` where
    // there are bytes to compare.
    void unusableFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        QByteArray before;
        if (kind == "garbage") {
            before = QByteArray("This is not an SQLite file at all.\n").repeated(200);
            writeAll(path, before);
        } else if (kind == "truncated") {
            {
                ProgressStore store(path);
                QHash<QString, ItemProgress> many;
                // 3000 rows make the file far longer than the 5000 bytes kept. The cut copy still
                // starts like a database, but the rest is missing.
                for (int i = 0; i < 3000; ++i)
                    many.insert(QString::number(i), answered(i, 0, 1, i));
                QVERIFY(store.storeItems("char", many));
            }
            before = readAll(path).left(5000);
            writeAll(path, before);
        } else if (kind == "folder") {
            // A non-empty folder is made at the database's path. The check below shows it is moved
            // with its content, not emptied.
            QVERIFY(QDir().mkpath(path + "/inside"));
        }

        {
            ProgressStore store(path);
            QVERIFY(store.inMemory());
            QVERIFY(!store.problem().isEmpty());
            const QStringList aside = asideFiles(path);
            QCOMPARE(aside.size(), 1);
            // The store reports the exact path found on disk, and its problem text names that file
            // so it can be found again.
            QCOMPARE(store.keptAside(), aside.first());
            QVERIFY(store.problem().contains(QFileInfo(aside.first()).fileName()));
            if (kind == "folder")
                QVERIFY(QFileInfo(aside.first() + "/inside").isDir());
            else
                QCOMPARE(readAll(aside.first()), before);
            // The original path is now free, which is why the next start can begin a fresh file
            // there.
            QVERIFY(!QFileInfo::exists(path));
            practiceGoesOn(store);
        }
        // The next start begins a fresh file and keeps the one set aside.
        ProgressStore next(path);
        QVERIFY(!next.inMemory());
        QCOMPARE(asideFiles(path).size(), 1);
    }

    void twoUnusableFilesKeepTwoNames()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        // Each store moves its file aside; the second one must not overwrite the first, so the two
        // names must differ.
        writeAll(path, "first");
        { ProgressStore store(path); }
        writeAll(path, "second");
        { ProgressStore store(path); }
        QStringList aside = asideFiles(path);
        QCOMPARE(aside.size(), 2);
        QStringList contents = {readAll(aside[0]), readAll(aside[1])};
        // Sorted because the order of the names says nothing of which file was set aside first.
        contents.sort();
        QCOMPARE(contents, QStringList({"first", "second"}));
    }

    // A file that cannot be written: never changed nor moved, its history
    // still shown, practice goes on in memory. Root writes through file
    // modes, so there the file is made immutable.
    void unwritableFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            ProgressStore store(path);
            Sitting s;
            QVERIFY(store.recordAnswer("char", "的", answered(1, 0, 2, 12), s));
        }
        const QByteArray before = readAll(path);
        const bool root = geteuid() == 0;
        // Root can write regardless of file modes, so only the immutable flag stops it. The test
        // is skipped where chattr fails.
        if (root) {
            if (QProcess::execute("chattr", {"+i", path}) != 0)
                QSKIP("the file system cannot make a file immutable");
        } else {
            // Owner read only: the store can still read the history but cannot write to the file.
            QFile::setPermissions(path, QFile::ReadOwner);
        }
        {
            ProgressStore store(path);
            QVERIFY(store.inMemory());
            QVERIFY(!store.problem().isEmpty());
            QCOMPARE(store.items("char").value("的").box, 2); // the history, read
            practiceGoesOn(store);
        }
        // The flag is cleared so the file can be read for the comparison and deleted with the
        // temporary folder.
        if (root)
            QProcess::execute("chattr", {"-i", path});
        QVERIFY(asideFiles(path).isEmpty());
        QCOMPARE(readAll(path), before);
    }

    // The file locked while practising: the answers wait in memory, the drill
    // goes on, and once the lock is gone they are all written, in order.
    void answersWaitForALockedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        ProgressStore store(path);
        QVERIFY(!store.inMemory());
        Sitting s;
        s.drill = "char";
        QVERIFY(store.recordAnswer("char", "的", answered(1, 0, 2, 12), s));
        // The first answer reaches the file before the lock is taken, so the 13 items below are 的
        // plus the twelve that wait.
        QVERIFY(store.flush());
        QVERIFY(store.problem().isEmpty());
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            locker.setDatabaseName(path);
            QVERIFY(locker.open());
            // The exclusive transaction and an uncommitted insert keep the file locked against the
            // store until the rollback.
            QVERIFY(QSqlQuery(locker).exec("BEGIN EXCLUSIVE"));
            QVERIFY(QSqlQuery(locker).exec("INSERT INTO items (drill, item) VALUES ('x', 'y')"));
            for (int i = 0; i < 12; ++i) {
                s.items = i + 2;
                // Twelve distinct characters from U+4E00 up; character i gets i + 1 answers, so
                // the last one has 12.
                QVERIFY(store.recordAnswer("char", QString(QChar(0x4E00 + i)), answered(i + 1, 0, 1, i), s));
            }
            // Flushing fails while the lock is held, and the problem text says so.
            QVERIFY(!store.flush());
            QVERIFY(!store.problem().isEmpty());
            QCOMPARE(store.items("char").size(), 13); // what waits counts already
            // 78 is 1 + 2 + ... + 12 from the waiting answers, on top of the 1 answer already
            // written.
            QCOMPARE(store.turns("char"), 1 + 78);
            QVERIFY(QSqlQuery(locker).exec("ROLLBACK"));
            locker.close();
        }
        QSqlDatabase::removeDatabase("locker");
        // The flush is retried for up to 10 seconds, until the released file takes the waiting
        // answers.
        QTRY_VERIFY_WITH_TIMEOUT(store.flush(), 10000);
        QVERIFY(store.problem().isEmpty());
        QCOMPARE(store.items("char").value(QString(QChar(0x4E00 + 11))).answers, 12);
        const QList<Sitting> sittings = store.sittings();
        QCOMPARE(sittings.size(), 1);
        // 13 is the last items value sent (11 + 2): the waiting answers updated the one sitting
        // row instead of adding rows.
        QCOMPARE(sittings[0].items, 13);
    }

    // Another program holds the file while practice opens: a short lock is
    // waited out, a long one leaves the file as it is; neither moves it.
    void lockedWhileOpening_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("opened");
        // The two hold times lie on either side of how long the store waits for a lock while
        // opening.
        QTest::newRow("released within the wait") << 1500 << true;
        QTest::newRow("held past the wait") << 7000 << false;
    }
    void lockedWhileOpening()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            ProgressStore store(path);
            Sitting s;
            QVERIFY(store.recordAnswer("char", "的", answered(1, 0, 2, 12), s));
        }
        const QByteArray before = readAll(path);
        {
            LockHolder lock(path, holdMs);
            // Without the lock in place the case would test nothing, so it must have been taken.
            QVERIFY(lock.locked());
            ProgressStore store(path);
            // A store that could not open falls back to memory and reports a problem; one that
            // opened does neither.
            QCOMPARE(store.inMemory(), !opened);
            QCOMPARE(store.problem().isEmpty(), opened);
            if (opened)
                QCOMPARE(store.items("char").value("的").box, 2);
        }
        // Checked after the holder has joined, so the file is not moved aside in either case.
        QVERIFY(asideFiles(path).isEmpty());
        if (!opened)
            QCOMPARE(readAll(path), before);
        // With the lock gone, a new start opens the same file with its history intact.
        ProgressStore after(path);
        QVERIFY(!after.inMemory());
        QCOMPARE(after.items("char").value("的").box, 2);
    }

    // A valid database of some other program at our path is never written:
    // kept aside byte for byte, practice goes on in memory.
    void foreignDatabaseUntouched_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("items of other columns") << QStringList{"CREATE TABLE items (id INTEGER, name TEXT)",
                                                               "INSERT INTO items VALUES (1, 'x')"};
        QTest::newRow("a table notes") << QStringList{"CREATE TABLE notes (body TEXT)",
                                                      "INSERT INTO notes VALUES ('mine')"};
        QTest::newRow("our items, a wrong sittings")
            << QStringList{"CREATE TABLE items (drill TEXT, item TEXT, answers INTEGER)",
                           "CREATE TABLE sittings (when_ TEXT, score REAL)", "PRAGMA user_version = 1"};
        // A header id of another program marks the file as not ours even though its tables look
        // like ours.
        QTest::newRow("another program's id") << QStringList{"PRAGMA application_id = 1234",
                                                             "CREATE TABLE items (drill TEXT, item TEXT)",
                                                             "PRAGMA user_version = 1"};
    }
    void foreignDatabaseUntouched()
    {
        QFETCH(QStringList, statements);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            // The foreign database is built through a separate named connection, removed before
            // the store opens the path.
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            for (const QString &statement : statements)
                QVERIFY2(QSqlQuery(raw).exec(statement), qPrintable(statement));
            raw.close();
        }
        QSqlDatabase::removeDatabase("raw");
        const QByteArray before = readAll(path);
        {
            ProgressStore store(path);
            QVERIFY(store.inMemory());
            const QStringList aside = asideFiles(path);
            QCOMPARE(aside.size(), 1);
            QVERIFY(store.problem().contains(QFileInfo(aside.first()).fileName()));
            QCOMPARE(readAll(aside.first()), before);
            practiceGoesOn(store);
        }
        // After the store is gone the kept file still holds the same bytes: answers taken in
        // memory never reached it.
        QCOMPARE(readAll(asideFiles(path).first()), before);
    }

    // A file from before the header carried our id is ours: it is opened,
    // keeps its history and gets the id.
    void olderOwnFileIsOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            ProgressStore store(path);
            Sitting s;
            QVERIFY(store.recordAnswer("char", "的", answered(1, 0, 2, 12), s));
        }
        // A file the store creates carries kProgressApplicationId in its header.
        QCOMPARE(pragma(path, "application_id"), kProgressApplicationId);
        // As the first schema wrote it: no id, version 1.
        setPragma(path, "application_id", 0);
        setPragma(path, "user_version", 1);
        {
            ProgressStore store(path);
            QVERIFY2(!store.inMemory(), qPrintable(store.problem()));
            QCOMPARE(store.items("char").value("的").box, 2);
        }
        QVERIFY(asideFiles(path).isEmpty());
        QCOMPARE(pragma(path, "application_id"), kProgressApplicationId);
        // Opening writes the id and raises user_version to the current schema, with the history
        // kept.
        QCOMPARE(pragma(path, "user_version"), ProgressStore::kSchemaVersion); // brought up to date
    }

    // Two copies of the program on one file, each with its own sitting: the
    // ids come from SQLite, so neither overwrites the other.
    void twoCopiesKeepTheirSittings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            // Both stores hold the same file open at once, each writing its own sitting, with the
            // writes interleaved.
            ProgressStore first(path), second(path);
            QVERIFY(!first.inMemory() && !second.inMemory());
            Sitting a, b;
            a.drill = "char";
            b.drill = "root";
            for (int i = 1; i <= 10; ++i) {
                a.items = i;
                b.items = 100 + i;
                QVERIFY(first.recordAnswer("char", QString::number(i), answered(1, 0, 1, i), a));
                QVERIFY(second.recordAnswer("root", QString::number(i), answered(1, 0, 1, i), b));
            }
        }
        ProgressStore again(path);
        QList<int> counts;
        for (const Sitting &s : again.sittings())
            counts << s.items;
        std::sort(counts.begin(), counts.end());
        // The last items values were 10 for one sitting and 110 for the other; if the sitting ids
        // clashed, one row would overwrite the other and a count would be lost.
        QCOMPARE(counts, QList<int>({10, 110}));
        QCOMPARE(again.items("char").size(), 10);
        QCOMPARE(again.items("root").size(), 10);
    }

    // A file of schema 1 (before timed answers were kept): opened, its items
    // and sittings kept, the answers table added, answers then kept with
    // their times.
    void schemaOneIsBroughtUpToDate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            // These statements recreate the schema-1 tables by hand, with one item and one
            // sitting, at user_version 1.
            for (const char *statement :
                 {"CREATE TABLE items (drill TEXT NOT NULL, item TEXT NOT NULL, answers INTEGER NOT NULL DEFAULT 0,"
                  " misses INTEGER NOT NULL DEFAULT 0, last_answer INTEGER NOT NULL DEFAULT 0,"
                  " box INTEGER NOT NULL DEFAULT 0, streak INTEGER NOT NULL DEFAULT 0, due INTEGER NOT NULL DEFAULT 0,"
                  " PRIMARY KEY (drill, item)) WITHOUT ROWID",
                  "CREATE TABLE sittings (id INTEGER PRIMARY KEY, drill TEXT NOT NULL, start INTEGER NOT NULL,"
                  " duration_ms INTEGER NOT NULL DEFAULT 0, items INTEGER NOT NULL DEFAULT 0,"
                  " correct INTEGER NOT NULL DEFAULT 0, units INTEGER NOT NULL DEFAULT 0,"
                  " keys INTEGER NOT NULL DEFAULT 0, backspaces INTEGER NOT NULL DEFAULT 0)",
                  "INSERT INTO items VALUES ('char', '天', 5, 2, 1700000000000, 3, 2, 40)",
                  "INSERT INTO sittings VALUES (1, 'char', 1700000000000, 60000, 5, 3, 5, 20, 1)",
                  "PRAGMA user_version = 1"})
                QVERIFY2(q.exec(QString::fromUtf8(statement)), statement);
            // The query is dropped before closing so the connection can be removed cleanly.
            q = QSqlQuery();
            raw.close();
        }
        QSqlDatabase::removeDatabase("raw");
        {
            ProgressStore store(path);
            QVERIFY(!store.inMemory());
            QCOMPARE(store.items("char").value("天").answers, 5);
            QCOMPARE(store.items("char").value("天").box, 3);
            QCOMPARE(store.sittings().size(), 1);
            // A schema-1 file has no timed answers until the new table is added and used.
            QVERIFY(store.timedAnswers().isEmpty());
            Sitting sitting;
            sitting.drill = "char";
            ItemProgress state = store.items("char").value("天");
            ++state.answers;
            // The answer took 1800 ms and was right, as the timed record read back below shows.
            QVERIFY(store.recordAnswer("char", "天", state, sitting, TimedAnswer{1800, true}));
        }
        ProgressStore again(path);
        QCOMPARE(again.items("char").value("天").answers, 6);
        // The new Sitting has no handle, so it becomes a second row beside the one from schema 1.
        QCOMPARE(again.sittings().size(), 2);
        const QList<TimedAnswer> timed = again.timedAnswers().value("char").value("天");
        QCOMPARE(timed.size(), 1);
        QCOMPARE(timed[0].ms, qint64(1800));
        QVERIFY(timed[0].right);
    }

    void newerSchemaIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        { ProgressStore store(path); }
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            // A user_version of 99 is one the store does not know as its own.
            QVERIFY(QSqlQuery(raw).exec("PRAGMA user_version = 99"));
            raw.close();
        }
        QSqlDatabase::removeDatabase("raw");
        const QByteArray before = readAll(path);
        ProgressStore store(path);
        QVERIFY(store.inMemory());
        QVERIFY(!store.problem().isEmpty());
        // Unlike a foreign or damaged file, a newer schema is neither moved aside nor changed;
        // practice goes on in memory only.
        QVERIFY(asideFiles(path).isEmpty());
        QCOMPARE(readAll(path), before);
        practiceGoesOn(store);
    }
};

// No windows are needed, so a core application runs the tests.
QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "tst_progressstore.moc"
