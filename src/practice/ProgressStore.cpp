#include "practice/ProgressStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>
#include <QVariant>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zu::practice {
namespace {

QAtomicInt g_connections;

} // namespace

// An answer to write: an item's state (unless hasItem is false) and its sitting.
struct PendingAnswer {
    bool hasItem = false;
    QString drill;
    QString item;
    ItemProgress state;
    bool hasTimed = false; // a row of the answers table as well
    TimedAnswer timed;
    Sitting sitting;
};

namespace {

const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS items ("
    " drill TEXT NOT NULL, item TEXT NOT NULL,"
    " answers INTEGER NOT NULL DEFAULT 0, misses INTEGER NOT NULL DEFAULT 0,"
    " last_answer INTEGER NOT NULL DEFAULT 0,"
    " box INTEGER NOT NULL DEFAULT 0, streak INTEGER NOT NULL DEFAULT 0, due INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (drill, item)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS sittings ("
    " id INTEGER PRIMARY KEY, drill TEXT NOT NULL, start INTEGER NOT NULL,"
    " duration_ms INTEGER NOT NULL DEFAULT 0, items INTEGER NOT NULL DEFAULT 0,"
    " correct INTEGER NOT NULL DEFAULT 0, units INTEGER NOT NULL DEFAULT 0,"
    " keys INTEGER NOT NULL DEFAULT 0, backspaces INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS sittings_by_drill ON sittings (drill, start)",
    // Schema 2: every answer as given, from which the figures are computed.
    "CREATE TABLE IF NOT EXISTS answers ("
    " drill TEXT NOT NULL, item TEXT NOT NULL, ms INTEGER NOT NULL, right INTEGER NOT NULL,"
    " at INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS answers_by_item ON answers (drill, item)",
};

// A name beside the file that nothing uses yet.
QString freeName(const QString &base)
{
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo::exists(candidate + "-wal")
                    || QFileInfo::exists(candidate + "-journal");
         ++n)
        candidate = base + '-' + QString::number(n);
    return candidate;
}

} // namespace

QString ProgressStore::defaultPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("progress.sqlite"));
}

ProgressStore::ProgressStore(const QString &path)
    : m_connection(QStringLiteral("zu-progress-%1").arg(g_connections.fetchAndAddRelaxed(1))),
      m_path(path)
{
    if (path.isEmpty() || !open(path))
        openInMemory();
    startWriting();
}

ProgressStore::~ProgressStore()
{
    m_writer.reset(); // writes what is left
    {
        QSqlDatabase d = db();
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase ProgressStore::db() const { return QSqlDatabase::database(m_connection, false); }

bool ProgressStore::open(const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QString why;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        if (!d.isValid()) {
            m_problem = QStringLiteral("练习记录无法保存（缺少 SQLite 驱动），本次练习只记在内存里。");
            return false;
        }
        d.setDatabaseName(file);
        // A locked file is reported after a short wait instead of hanging the window.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=300"));
        if (!d.open())
            why = d.lastError().text();
        else if (!prepareSchema(why))
            ; // why is set, or the file is left alone (a newer schema)
        else
            return true;
    }
    if (!why.isEmpty())
        keepAside(why);
    return false;
}

// Checks the file and brings its schema up to date; false with why set when
// the file cannot be used, false with why empty when it must be left alone.
bool ProgressStore::prepareSchema(QString &why)
{
    QSqlDatabase d = db();
    QSqlQuery q(d);
    // Reading the version is the first read of the file: a file that is not a
    // database, or a locked one, fails here.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        why = q.lastError().text();
        return false;
    }
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
        // Written by a newer program: left exactly as it is, not damaged.
        m_problem = QStringLiteral("练习记录文件来自更新版本的程序，本次练习只记在内存里，文件未改动。");
        return false;
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok")) {
        why = q.lastError().isValid() && !q.lastError().text().trimmed().isEmpty() ? q.lastError().text()
                                                                                   : q.value(0).toString();
        return false;
    }
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        why = q.lastError().text();
        return false;
    }
    // IMMEDIATE takes the write lock at once: a read-only or locked file fails
    // here even when the tables already exist and nothing else would be written.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        why = q.lastError().text();
        return false;
    }
    bool ok = true;
    for (const char *statement : kSchema)
        ok = ok && q.exec(QString::fromLatin1(statement));
    ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    ok = ok && q.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        why = q.lastError().text();
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
}

// The file is closed and renamed, with the journal files SQLite keeps beside
// it, so that nothing of it is lost and the next start begins a fresh file.
void ProgressStore::keepAside(const QString &reason)
{
    {
        QSqlDatabase d = db();
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString aside = freeName(m_path + QStringLiteral(".unusable-") + stamp);
    bool moved = false;
    if (QFileInfo::exists(m_path)) {
        moved = QFile::rename(m_path, aside) || QDir().rename(m_path, aside);
        for (const char *suffix : {"-wal", "-shm", "-journal"})
            if (moved && QFileInfo::exists(m_path + suffix))
                QFile::rename(m_path + suffix, aside + suffix);
    }
    if (moved)
        m_keptAside = aside;
    m_problem = QStringLiteral("练习记录文件无法使用（%1），本次练习只记在内存里。").arg(reason.trimmed());
    if (moved)
        m_problem += QStringLiteral("原文件已另存为 %1。").arg(QFileInfo(aside).fileName());
    else if (QFileInfo::exists(m_path))
        m_problem += QStringLiteral("原文件未能改名，保留在原处。");
}

void ProgressStore::openInMemory()
{
    m_inMemory = true;
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase d = db();
            if (d.isOpen())
                d.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    d.setDatabaseName(QStringLiteral(":memory:"));
    if (!d.open())
        return;
    QSqlQuery q(d);
    for (const char *statement : kSchema)
        q.exec(QString::fromLatin1(statement));
}

QHash<QString, ItemProgress> ProgressStore::items(const QString &drill) const
{
    flush();
    QHash<QString, ItemProgress> out;
    QSqlQuery q(db());
    q.prepare(QStringLiteral(
        "SELECT item, answers, misses, last_answer, box, streak, due FROM items WHERE drill = ?"));
    q.addBindValue(drill);
    if (!q.exec())
        return out;
    while (q.next()) {
        ItemProgress p;
        p.answers = q.value(1).toInt();
        p.misses = q.value(2).toInt();
        p.lastAnswer = q.value(3).toLongLong();
        p.box = q.value(4).toInt();
        p.streak = q.value(5).toInt();
        p.due = q.value(6).toLongLong();
        out.insert(q.value(0).toString(), p);
    }
    return out;
}

AnswerHistory ProgressStore::timedAnswers() const
{
    flush();
    return ReadTimedAnswers(db());
}

qint64 ProgressStore::turns(const QString &drill) const
{
    flush();
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT COALESCE(SUM(answers), 0) FROM items WHERE drill = ?"));
    q.addBindValue(drill);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

namespace {

bool prepareItemWrite(QSqlQuery &q)
{
    return q.prepare(QStringLiteral("INSERT OR REPLACE INTO items"
                                    " (drill, item, answers, misses, last_answer, box, streak, due)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
}

// q prepared by prepareItemWrite.
bool writeItem(QSqlQuery &q, const QString &drill, const QString &item, const ItemProgress &s)
{
    q.bindValue(0, drill);
    q.bindValue(1, item);
    q.bindValue(2, s.answers);
    q.bindValue(3, s.misses);
    q.bindValue(4, s.lastAnswer);
    q.bindValue(5, s.box);
    q.bindValue(6, s.streak);
    q.bindValue(7, s.due);
    return q.exec();
}

// One answer (or a sitting alone) written as one transaction on connection d.
bool writeAnswer(QSqlDatabase d, const PendingAnswer &job, QString &error)
{
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("BEGIN"))) {
        error = q.lastError().text();
        return false;
    }
    bool ok = true;
    if (job.hasItem)
        ok = prepareItemWrite(q) && writeItem(q, job.drill, job.item, job.state);
    if (ok && job.hasTimed) {
        ok = q.prepare(QStringLiteral("INSERT INTO answers (drill, item, ms, right, at) VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(job.drill);
        q.addBindValue(job.item);
        q.addBindValue(job.timed.ms);
        q.addBindValue(job.timed.right ? 1 : 0);
        q.addBindValue(job.state.lastAnswer);
        ok = ok && q.exec();
    }
    if (ok) {
        const Sitting &s = job.sitting;
        ok = q.prepare(QStringLiteral("INSERT OR REPLACE INTO sittings (id, drill, start, duration_ms, items,"
                                      " correct, units, keys, backspaces) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(s.id);
        q.addBindValue(s.drill.isNull() ? QStringLiteral("") : s.drill);
        q.addBindValue(s.start.toMSecsSinceEpoch());
        q.addBindValue(s.durationMs);
        q.addBindValue(s.items);
        q.addBindValue(s.correct);
        q.addBindValue(s.units);
        q.addBindValue(s.keys);
        q.addBindValue(s.backspaces);
        ok = ok && q.exec();
    }
    ok = ok && q.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        error = q.lastError().text();
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
}

} // namespace

// The file's writer: its own connection in its own thread, so that the wait
// for the disk (a full sync per commit) is not the window's. Answers are
// written in the order given, each in its own transaction.
class ProgressStore::Writer {
public:
    Writer(const QString &file, const QString &connection) : m_file(file), m_connection(connection)
    {
        m_thread = std::thread([this] { run(); });
    }

    ~Writer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void post(PendingAnswer job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_all();
    }

    // Waits until every answer posted so far is written.
    void flush()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    }

    QString failure() const
    {
        std::lock_guard lock(m_mutex);
        return m_failure;
    }

private:
    void run()
    {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            d.setDatabaseName(m_file);
            d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
            QString error;
            if (!d.open() || !QSqlQuery(d).exec(QStringLiteral("PRAGMA synchronous=FULL")))
                error = d.lastError().text();
            for (;;) {
                std::unique_lock lock(m_mutex);
                m_busy = false;
                if (m_jobs.empty())
                    m_idle.notify_all();
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_jobs.empty())
                    break; // stopping, everything written
                PendingAnswer job = std::move(m_jobs.front());
                m_jobs.pop_front();
                m_busy = true;
                lock.unlock();
                const bool ok = error.isEmpty() && writeAnswer(d, job, error);
                if (!ok) {
                    lock.lock();
                    if (m_failure.isEmpty())
                        m_failure = error.isEmpty() ? QStringLiteral("?") : error;
                }
            }
            d.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        std::lock_guard lock(m_mutex);
        m_idle.notify_all();
    }

    QString m_file;
    QString m_connection;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<PendingAnswer> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    QString m_failure;
};

void ProgressStore::startWriting()
{
    QSqlQuery q(db());
    m_nextSittingId = q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM sittings")) && q.next()
                          ? q.value(0).toLongLong()
                          : 1;
    if (!m_inMemory)
        m_writer = std::make_unique<Writer>(m_path, m_connection + QStringLiteral("-writer"));
}

void ProgressStore::flush() const
{
    if (m_writer)
        m_writer->flush();
}

QString ProgressStore::problem() const
{
    if (!m_problem.isEmpty() || !m_writer)
        return m_problem;
    const QString failure = m_writer->failure();
    return failure.isEmpty() ? QString()
                             : QStringLiteral("练习记录写入失败（%1），新的答题只记在内存里。").arg(failure);
}

bool ProgressStore::post(PendingAnswer job, Sitting &sitting)
{
    if (sitting.id == 0)
        sitting.id = m_nextSittingId++;
    if (!sitting.start.isValid())
        sitting.start = QDateTime::currentDateTimeUtc();
    job.sitting = sitting;
    if (m_writer) {
        if (!m_writer->failure().isEmpty())
            return false;
        m_writer->post(std::move(job));
        return true;
    }
    QString error;
    if (writeAnswer(db(), job, error))
        return true;
    if (m_problem.isEmpty())
        m_problem = QStringLiteral("练习记录写入失败（%1）。").arg(error);
    return false;
}

bool ProgressStore::recordAnswer(const QString &drill, const QString &item, const ItemProgress &state,
                                 Sitting &sitting, std::optional<TimedAnswer> timed)
{
    PendingAnswer job;
    job.hasItem = true;
    job.hasTimed = timed.has_value();
    if (timed)
        job.timed = *timed;
    job.drill = drill;
    job.item = item;
    job.state = state;
    return post(std::move(job), sitting);
}

bool ProgressStore::saveSitting(Sitting &sitting) { return post(PendingAnswer(), sitting); }

bool ProgressStore::storeItems(const QString &drill, const QHash<QString, ItemProgress> &items)
{
    flush();
    QSqlDatabase d = db();
    if (!d.transaction())
        return false;
    QSqlQuery q(d);
    prepareItemWrite(q);
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if (!writeItem(q, drill, it.key(), it.value())) {
            d.rollback();
            return false;
        }
    return d.commit();
}

QList<Sitting> ProgressStore::sittings(const QString &drill) const
{
    flush();
    QList<Sitting> out;
    QSqlQuery q(db());
    const QString columns = QStringLiteral(
        "SELECT id, drill, start, duration_ms, items, correct, units, keys, backspaces FROM sittings");
    if (drill.isEmpty()) {
        q.prepare(columns + QStringLiteral(" ORDER BY start, id"));
    } else {
        q.prepare(columns + QStringLiteral(" WHERE drill = ? ORDER BY start, id"));
        q.addBindValue(drill);
    }
    if (!q.exec())
        return out;
    while (q.next()) {
        Sitting s;
        s.id = q.value(0).toLongLong();
        s.drill = q.value(1).toString();
        s.start = QDateTime::fromMSecsSinceEpoch(q.value(2).toLongLong(), Qt::UTC);
        s.durationMs = q.value(3).toLongLong();
        s.items = q.value(4).toInt();
        s.correct = q.value(5).toInt();
        s.units = q.value(6).toInt();
        s.keys = q.value(7).toInt();
        s.backspaces = q.value(8).toInt();
        out.append(s);
    }
    return out;
}

AnswerHistory ReadTimedAnswers(const QSqlDatabase &db)
{
    AnswerHistory out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT drill, item, ms, right FROM answers ORDER BY rowid")))
        return out;
    QString lastDrill;
    QHash<QString, QList<TimedAnswer>> *items = nullptr;
    while (q.next()) {
        const QString drill = q.value(0).toString();
        if (!items || drill != lastDrill) {
            items = &out[drill];
            lastDrill = drill;
        }
        (*items)[q.value(1).toString()].append({q.value(2).toLongLong(), q.value(3).toInt() != 0});
    }
    return out;
}

} // namespace zu::practice
