#include "practice/ProgressStore.h"

#include "practice/ProgressFile.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>
#include <QVariant>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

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

QStringList schemaStatements()
{
    QStringList out;
    for (const char *statement : kSchema)
        out << QString::fromLatin1(statement);
    return out;
}

// Whether the folder (where SQLite keeps the WAL and its index beside the
// file) and the file, when it exists, may be written.
bool mayWrite(const QString &file)
{
    const QFileInfo info(file);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    return ::access(folder.constData(), W_OK) == 0
           && (!info.exists() || ::access(QFile::encodeName(file).constData(), W_OK) == 0);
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
    const ProgressFileCheck check = CheckProgressFile(file, m_connection + QStringLiteral("-check"), kSchemaVersion,
                                                      schemaStatements());
    const bool ours = check.verdict == ProgressFileCheck::Ours;
    switch (check.verdict) {
    case ProgressFileCheck::Damaged:
        keepAside(check.detail);
        return false;
    case ProgressFileCheck::Foreign:
        keepAside(QStringLiteral("不是本程序的练习记录：%1").arg(check.detail));
        return false;
    case ProgressFileCheck::Newer:
        // Written by a newer program: left exactly as it is, not damaged.
        m_problem = QStringLiteral("练习记录文件来自更新版本的程序，本次练习只记在内存里，文件未改动。");
        return false;
    case ProgressFileCheck::Busy:
        m_problem = QStringLiteral("练习记录文件正被其他程序占用，等了 %1 秒仍未释放；本次练习只记在内存里，文件未改动。")
                        .arg(kProgressBusyWaitMs / 1000);
        return false;
    case ProgressFileCheck::Unwritable:
        m_problem = QStringLiteral("练习记录文件无法读写（%1），本次练习只记在内存里，文件未改动。").arg(check.detail);
        return false;
    case ProgressFileCheck::New:
    case ProgressFileCheck::Ours:
        break;
    }
    if (!mayWrite(file)) {
        m_problem = QStringLiteral("练习记录文件（或它所在的文件夹）不可写入，本次练习只记在内存里，文件未改动。");
        if (ours && copyHistory(file))
            m_problem += QStringLiteral("以往的进度照常显示。");
        return false;
    }
    QString why;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        d.setDatabaseName(file);
        // A locked file is waited for a few seconds, then reported.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kProgressBusyWaitMs));
        const bool current = ours && check.hasAppId && check.version == kSchemaVersion;
        if (!d.open())
            why = d.lastError().text();
        else if (current || prepareSchema(why))
            return true;
    }
    {
        QSqlDatabase d = db();
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    // The file was fine a moment ago: a failure now (a lock held on, a full
    // disk) is no reason to move it.
    m_problem = QStringLiteral("练习记录文件暂时无法写入（%1），本次练习只记在内存里，文件未改动。").arg(why.trimmed());
    return false;
}

// Brings a new or older file's schema up to date and marks it as ours, in one
// transaction; false with why set when that failed (nothing is then changed).
bool ProgressStore::prepareSchema(QString &why)
{
    QSqlDatabase d = db();
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        why = q.lastError().text();
        return false;
    }
    // IMMEDIATE takes the write lock at once, waiting out a brief lock.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        why = q.lastError().text();
        return false;
    }
    bool ok = true;
    for (const char *statement : kSchema)
        ok = ok && q.exec(QString::fromLatin1(statement));
    ok = ok && q.exec(QStringLiteral("PRAGMA application_id = %1").arg(kProgressApplicationId));
    ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    ok = ok && q.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        why = q.lastError().text();
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
}

// The file is renamed, with the journal files SQLite keeps beside it, so
// that nothing of it is lost and the next start begins a fresh file.
void ProgressStore::keepAside(const QString &reason)
{
    const QString aside = KeepProgressFileAside(m_path);
    m_keptAside = aside;
    m_problem = QStringLiteral("练习记录文件无法使用（%1），本次练习只记在内存里。").arg(reason.trimmed());
    if (!aside.isEmpty())
        m_problem += QStringLiteral("原文件已原样另存为 %1。").arg(QFileInfo(aside).fileName());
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
                return; // already holds the history copied from the file
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    d.setDatabaseName(QStringLiteral(":memory:"));
    // URIs let the file be attached read-only for copyHistory.
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!d.open())
        return;
    QSqlQuery q(d);
    for (const char *statement : kSchema)
        q.exec(QString::fromLatin1(statement));
}

// Fills the in-memory store with what the file holds, read through a
// read-only attachment that cannot change it; false when nothing was read.
bool ProgressStore::copyHistory(const QString &file)
{
    openInMemory();
    QSqlDatabase d = db();
    QSqlQuery q(d);
    QString uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded);
    uri.replace(u'\'', QStringLiteral("''"));
    if (!q.exec(QStringLiteral("ATTACH DATABASE '%1?mode=ro' AS kept").arg(uri)))
        return false;
    bool ok = q.exec(QStringLiteral("BEGIN"));
    for (const char *table : {"items", "sittings"}) {
        // The file's columns, all of them ours (the file passed the check).
        QStringList columns;
        QSqlQuery info(d);
        if (info.exec(QStringLiteral("PRAGMA kept.table_info(%1)").arg(QLatin1String(table))))
            while (info.next())
                columns << u'"' + info.value(1).toString() + u'"';
        const QString list = columns.join(u',');
        ok = ok && !columns.isEmpty()
             && q.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM kept.%1").arg(QLatin1String(table), list));
    }
    ok = q.exec(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && ok;
    q.exec(QStringLiteral("DETACH DATABASE kept"));
    return ok;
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

void bindSitting(QSqlQuery &q, const Sitting &s)
{
    q.addBindValue(s.drill.isNull() ? QStringLiteral("") : s.drill);
    q.addBindValue(s.start.toMSecsSinceEpoch());
    q.addBindValue(s.durationMs);
    q.addBindValue(s.items);
    q.addBindValue(s.correct);
    q.addBindValue(s.units);
    q.addBindValue(s.keys);
    q.addBindValue(s.backspaces);
}

// One answer (or a sitting alone) written as one transaction on connection d.
// rows maps sitting handles to the row ids SQLite gave them; a sitting
// without a row gets one, and rows learns its id once the commit succeeded.
bool writeAnswer(QSqlDatabase d, const PendingAnswer &job, QHash<qint64, qint64> &rows, QString &error)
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
    const Sitting &s = job.sitting;
    qint64 row = rows.value(s.handle, 0);
    // A sitting read back from the file (one taken up again after a restart)
    // goes on in its own row, if the row is still there.
    if (row == 0 && s.id > 0)
        row = s.id;
    if (ok && row != 0) {
        ok = q.prepare(QStringLiteral("UPDATE sittings SET drill = ?, start = ?, duration_ms = ?, items = ?,"
                                      " correct = ?, units = ?, keys = ?, backspaces = ? WHERE id = ?"));
        bindSitting(q, s);
        q.addBindValue(row);
        ok = ok && q.exec();
        if (ok && q.numRowsAffected() == 0)
            row = 0; // the row has gone: made again below
    }
    bool inserted = false;
    if (ok && row == 0) {
        ok = q.prepare(QStringLiteral("INSERT INTO sittings (drill, start, duration_ms, items, correct, units,"
                                      " keys, backspaces) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        bindSitting(q, s);
        ok = ok && q.exec();
        row = ok ? q.lastInsertId().toLongLong() : 0;
        inserted = ok;
    }
    ok = ok && q.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        error = q.lastError().text();
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (inserted)
        rows.insert(s.handle, row);
    return true;
}

} // namespace

// The file's writer: its own connection in its own thread, so that the wait
// for the disk (a full sync per commit) is not the window's. Answers are
// written in the order given, each in its own transaction. An answer that
// cannot be written stays first in the queue and is tried again every
// kRetryDelay until the file takes it; later answers wait behind it.
class ProgressStore::Writer {
public:
    static constexpr std::chrono::milliseconds kRetryDelay{1000};
    static constexpr int kBusyWaitMs = 2000;

    Writer(const QString &file, const QString &connection) : m_file(file), m_connection(connection)
    {
        m_thread = std::thread([this] { run(); });
    }

    // Writes what is left; when the file still refuses it, gives up after
    // one more try.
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

    // Waits until every answer posted so far is written or writing failed;
    // true when the queue is empty.
    bool flush()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_busy && (m_jobs.empty() || !m_failure.isEmpty()); });
        return m_jobs.empty();
    }

    // Empty while writing works.
    QString failure() const
    {
        std::lock_guard lock(m_mutex);
        return m_failure;
    }

    // The states of a drill's items still waiting in the queue, the latest of each.
    QHash<QString, ItemProgress> pendingItems(const QString &drill) const
    {
        std::lock_guard lock(m_mutex);
        QHash<QString, ItemProgress> out;
        for (const PendingAnswer &job : m_jobs)
            if (job.hasItem && job.drill == drill)
                out.insert(job.item, job.state);
        return out;
    }

private:
    bool connect(QSqlDatabase &d, QString &error)
    {
        if (d.isOpen())
            return true;
        if (!d.open() || !QSqlQuery(d).exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
            error = d.lastError().text();
            d.close();
            return false;
        }
        return true;
    }

    void run()
    {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            d.setDatabaseName(m_file);
            d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
            QHash<qint64, qint64> rows; // this thread's alone
            bool failedWhileStopping = false;
            for (;;) {
                std::unique_lock lock(m_mutex);
                m_idle.notify_all();
                if (!m_failure.isEmpty() && !m_stop)
                    m_wake.wait_for(lock, kRetryDelay, [this] { return m_stop; });
                else
                    m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_jobs.empty() ? m_stop : failedWhileStopping)
                    break; // everything written, or the file refuses it to the end
                if (m_jobs.empty())
                    continue;
                const PendingAnswer job = m_jobs.front();
                m_busy = true;
                lock.unlock();
                QString error;
                const bool ok = connect(d, error) && writeAnswer(d, job, rows, error);
                lock.lock();
                m_busy = false;
                if (ok) {
                    m_jobs.pop_front();
                    m_failure.clear();
                } else {
                    m_failure = error.trimmed().isEmpty() ? QStringLiteral("?") : error.trimmed();
                    failedWhileStopping = m_stop;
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
    std::deque<PendingAnswer> m_jobs; // the first is being written while m_busy
    bool m_busy = false;
    bool m_stop = false;
    QString m_failure;
};

void ProgressStore::startWriting()
{
    if (!m_inMemory)
        m_writer = std::make_unique<Writer>(m_path, m_connection + QStringLiteral("-writer"));
}

bool ProgressStore::flush() const
{
    return m_writer ? m_writer->flush() : !m_inMemory;
}

QString ProgressStore::problem() const
{
    if (!m_problem.isEmpty() || !m_writer)
        return m_problem;
    const QString failure = m_writer->failure();
    return failure.isEmpty() ? QString()
                             : QStringLiteral("练习记录暂时写不进文件（%1）；答题先记在内存里，文件能写时自动补写。")
                                   .arg(failure);
}

bool ProgressStore::post(PendingAnswer job, Sitting &sitting)
{
    if (sitting.handle == 0)
        sitting.handle = m_nextHandle++;
    if (!sitting.start.isValid())
        sitting.start = QDateTime::currentDateTimeUtc();
    job.sitting = sitting;
    if (m_writer) {
        m_writer->post(std::move(job));
        return true;
    }
    QString error;
    if (writeAnswer(db(), job, m_rows, error))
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

QHash<QString, ItemProgress> ProgressStore::items(const QString &drill) const
{
    flush();
    // Answers the file has not taken yet count; taken before the file is
    // read, so that one written meanwhile is not missed.
    const QHash<QString, ItemProgress> pending = m_writer ? m_writer->pendingItems(drill)
                                                          : QHash<QString, ItemProgress>();
    QHash<QString, ItemProgress> out;
    QSqlQuery q(db());
    q.prepare(QStringLiteral(
        "SELECT item, answers, misses, last_answer, box, streak, due FROM items WHERE drill = ?"));
    q.addBindValue(drill);
    if (!q.exec())
        return pending;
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
    out.insert(pending);
    return out;
}

AnswerHistory ProgressStore::timedAnswers() const
{
    flush();
    return ReadTimedAnswers(db());
}

qint64 ProgressStore::turns(const QString &drill) const
{
    qint64 answers = 0;
    for (const ItemProgress &p : items(drill))
        answers += p.answers;
    return answers;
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
