#include "practice/ProgressFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace zu::practice {
namespace {

// SQLite's primary result codes that decide what a failed read means.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;

using Columns = QHash<QString, QSet<QString>>; // table -> column names

ProgressFileCheck::Verdict verdictOf(const QSqlError &error)
{
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kSqliteBusy:
    case kSqliteLocked:
        return ProgressFileCheck::Busy;
    case kSqliteCorrupt:
    case kSqliteNotADb:
        return ProgressFileCheck::Damaged;
    default:
        // Cannot open or read it (permissions, an I/O error): not ours to move.
        return ProgressFileCheck::Unwritable;
    }
}

// The tables of the database on connection d with their columns; false with
// error set when it could not be read.
bool readColumns(const QSqlDatabase &d, Columns &out, QSqlError &error)
{
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                               " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
        error = q.lastError();
        return false;
    }
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    for (const QString &table : tables) {
        QSqlQuery info(d);
        QString quoted = table;
        quoted.replace(u'"', QStringLiteral("\"\""));
        if (!info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted))) {
            error = info.lastError();
            return false;
        }
        QSet<QString> &columns = out[table];
        while (info.next())
            columns.insert(info.value(1).toString());
    }
    return true;
}

// Our own tables as the current schema makes them.
Columns referenceColumns(const QString &connectionName, const QStringList &schemaSql)
{
    Columns columns;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        d.setDatabaseName(QStringLiteral(":memory:"));
        if (d.open()) {
            for (const QString &statement : schemaSql)
                QSqlQuery(d).exec(statement);
            QSqlError ignored;
            readColumns(d, columns, ignored);
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    return columns;
}

// Empty when every table of the file is one of ours and holds only columns we
// know; else what does not match.
QString schemaMismatch(const Columns &file, const Columns &ours)
{
    for (auto it = file.cbegin(); it != file.cend(); ++it) {
        if (!ours.contains(it.key()))
            return QStringLiteral("表 %1 不属于本程序").arg(it.key());
        if (!ours.value(it.key()).contains(it.value()))
            return QStringLiteral("表 %1 的列与本程序的不同").arg(it.key());
    }
    return {};
}

// The check itself, on the open read-only connection d.
ProgressFileCheck checkOpen(const QSqlDatabase &d, const QString &connectionName, int schemaVersion,
                            const QStringList &schemaSql)
{
    ProgressFileCheck check;
    const auto failed = [&check](const QSqlError &error) {
        check.verdict = verdictOf(error);
        check.detail = error.text().trimmed();
        return check;
    };
    QSqlQuery q(d);
    // The first read of the header: a file that is not a database, or one
    // locked for longer than the wait, fails here.
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next())
        return failed(q.lastError());
    const qint32 appId = q.value(0).toInt();
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return failed(q.lastError());
    check.version = q.value(0).toInt();
    check.hasAppId = appId == kProgressApplicationId;
    Columns columns;
    QSqlError error;
    if (!readColumns(d, columns, error))
        return failed(error);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return failed(q.lastError());
    if (q.value(0).toString() != QLatin1String("ok")) {
        check.verdict = ProgressFileCheck::Damaged;
        check.detail = q.value(0).toString();
        return check;
    }
    q.finish();

    if (appId == 0 && check.version == 0 && columns.isEmpty()) {
        check.verdict = ProgressFileCheck::New; // an empty database
        return check;
    }
    if (check.hasAppId && check.version > schemaVersion) {
        check.verdict = ProgressFileCheck::Newer;
        return check;
    }
    // Ours by the header, or (written before the header carried our id) by
    // the first version number and our tables.
    const bool claimed = check.hasAppId ? check.version >= 1 : appId == 0 && check.version == 1;
    const QString mismatch = schemaMismatch(columns, referenceColumns(connectionName + QStringLiteral("-ref"),
                                                                      schemaSql));
    if (!claimed || !mismatch.isEmpty() || columns.isEmpty()) {
        check.verdict = ProgressFileCheck::Foreign;
        check.detail = !mismatch.isEmpty() ? mismatch
                                           : QStringLiteral("application_id %1，user_version %2")
                                                 .arg(appId).arg(check.version);
        return check;
    }
    check.verdict = ProgressFileCheck::Ours;
    return check;
}

} // namespace

ProgressFileCheck CheckProgressFile(const QString &path, const QString &connectionName, int schemaVersion,
                                    const QStringList &schemaSql, int busyWaitMs)
{
    ProgressFileCheck check;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return check; // New
    // A folder, a pipe or a device in the file's place is never opened: a pipe
    // would block the reader.
    if (!info.isFile()) {
        check.verdict = info.exists() ? ProgressFileCheck::Damaged : ProgressFileCheck::Unwritable;
        check.detail = info.exists() ? QStringLiteral("不是普通文件") : QStringLiteral("链接指向不存在的文件");
        return check;
    }
    if (info.size() == 0)
        return check; // New: SQLite starts an empty file afresh
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyWaitMs));
        if (!d.open()) {
            check.verdict = verdictOf(d.lastError());
            check.detail = d.lastError().text().trimmed();
        } else {
            check = checkOpen(d, connectionName, schemaVersion, schemaSql);
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    return check;
}

QString KeepProgressFileAside(const QString &path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".unusable-") + stamp;
    // A name beside the file that nothing uses yet, journals included.
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal"))
                    || QFileInfo::exists(aside + QStringLiteral("-journal"));
         ++n)
        aside = base + u'-' + QString::number(n);
    if (!QFile::rename(path, aside) && !QDir().rename(path, aside))
        return {};
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    return aside;
}

} // namespace zu::practice
