/*
 * Reads the progress file through a read-only connection with a one-second busy timeout, so it can
 * run while the window writes. It returns the timed answers and the longest good type-along
 * sitting. A missing file returns found false and nothing else; a failure to open or query fills
 * problem instead.
 */
#include "practice/ProgressReader.h"

#include "practice/Course.h"
#include "practice/ProgressStore.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace zu::practice {

namespace {
// Numbers each read's connection name, so calls from different threads never share a name.
QAtomicInt g_readers;
constexpr double kGoodAccuracy = 0.95;
} // namespace

int LongestGoodTypeAlong(const QList<Sitting> &sittings)
{
    int longest = 0;
    for (const Sitting &s : sittings)
        if (s.drill == DrillOf(LessonKind::TypeAlong) && s.accuracy() >= kGoodAccuracy)
            longest = std::max(longest, s.units);
    return longest;
}

ProgressSnapshot ReadProgressReadOnly(const QString &path)
{
    ProgressSnapshot out;
    out.found = QFileInfo(path).isFile();
    if (!out.found)
        return out;
    const QString connection = QStringLiteral("zu-progress-reader-%1").arg(g_readers.fetchAndAddRelaxed(1));
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
        QSqlQuery q(d);
        // user_version is read only to prove the file opens as a database; its value is unused.
        if (!d.open() || !q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            out.problem = d.isOpen() ? q.lastError().text() : d.lastError().text();
        } else {
            out.answers = ReadTimedAnswers(d);
            // When this query fails, such as with no sittings table, typedAlong stays 0 and
            // problem stays empty.
            if (q.exec(QStringLiteral("SELECT units, items, correct FROM sittings WHERE drill = 'typealong'"))) {
                QList<Sitting> sittings;
                while (q.next()) {
                    Sitting s;
                    s.drill = DrillOf(LessonKind::TypeAlong);
                    s.units = q.value(0).toInt();
                    s.items = q.value(1).toInt();
                    s.correct = q.value(2).toInt();
                    sittings << s;
                }
                out.typedAlong = LongestGoodTypeAlong(sittings);
            }
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return out;
}

} // namespace zu::practice
