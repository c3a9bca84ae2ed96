#pragma once
// The learner's progress, kept in an SQLite file (progress.sqlite in the
// application's data folder) through Qt SQL.
//
// Tables (schema version in PRAGMA user_version, our mark in PRAGMA
// application_id):
//   items     one row per drill item: answers, misses, last answer time and the
//             item's repetition state (box, right answers in a row, due turn)
//   answers   every answer as given: drill, item, time taken in ms, right or
//             wrong, when (added by schema 2; the figures come from it)
//   sittings  one row per sitting of any drill: start, length, items, right
//             answers, units typed (characters or roots), keys, backspaces
//
// Every answer is written in its own transaction (the item and its sitting
// together), in WAL mode with full synchronisation, by a thread of its own.
// A clean close (the store destroyed, or flush()) loses nothing; a kill or a
// power loss loses the answers still waiting in the queue: at human speed
// (slower than a synced commit) at most the one being written.
//
// Before anything is written the file is looked at read-only (ProgressFile.h):
// only a new file, an empty one or our own schema is opened for writing. A
// damaged file or another program's database is renamed aside untouched
// (progress.sqlite.unusable-<time>, with its journal files; an existing name
// is never reused); a file still locked after a few seconds' wait, one that
// may not be written, or one from a newer program is left exactly as it is.
// In each case the store goes on in memory for the rest of the run (with the
// history it could read) and problem() says so; the caller shows it once.
//
// An answer that cannot be written (the file locked, the disk full) stays in
// the queue, in order, and is written when the file takes it again;
// problem() says so meanwhile.
#include "practice/Mastery.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

namespace zu::practice {

// An item's history and repetition state.
struct ItemProgress {
    int answers = 0;
    int misses = 0;
    qint64 lastAnswer = 0; // ms since the epoch, UTC; 0 before the first answer
    int box = 0;           // 0: not yet introduced; 1 (just missed) to kTopBox
    int streak = 0;        // right answers in a row
    qint64 due = 0;        // the drill turn from which the item may come again

    bool introduced() const { return box > 0; }
    int right() const { return answers - misses; }
};

// One sitting of a drill. A drill that measures more than right and wrong
// (typing along a text: keys per character, backspaces) fills the other fields.
struct Sitting {
    qint64 id = 0;     // the row's id, read back from the file; 0 before that
    qint64 handle = 0; // this run's name for the sitting, given when it is first posted
    QString drill;
    QDateTime start;
    qint64 durationMs = 0; // time spent answering
    int items = 0;         // answers given
    int correct = 0;       // right answers
    int units = 0;         // characters or roots typed
    int keys = 0;          // keys pressed
    int backspaces = 0;

    double accuracy() const { return items ? double(correct) / items : 0.0; }
    double perMinute() const { return durationMs > 0 ? units * 60000.0 / double(durationMs) : 0.0; }
    double keysPerUnit() const { return units ? double(keys) / units : 0.0; }
};

struct PendingAnswer;

class ProgressStore {
public:
    static constexpr int kSchemaVersion = 2;

    // progress.sqlite in QStandardPaths::AppDataLocation.
    static QString defaultPath();

    // Opens or creates the file; an empty path keeps everything in memory.
    explicit ProgressStore(const QString &path);
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    bool inMemory() const { return m_inMemory; }
    QString path() const { return m_path; }
    // What went wrong with the file, for the learner; empty when nothing did.
    QString problem() const;
    // Where the unusable file was put; empty when it was not moved.
    QString keptAside() const { return m_keptAside; }

    // Every item of a drill that has been answered.
    QHash<QString, ItemProgress> items(const QString &drill) const;
    // The number of answers given in a drill: its turn counter.
    qint64 turns(const QString &drill) const;

    // Stores an item's new state and the sitting it was answered in, in one
    // transaction; the sitting's row is made the first time (its id comes
    // from SQLite, so two programs sharing the file never share a sitting)
    // and updated after. The file is written by a thread of its own, in
    // order, so that the window does not wait for the disk; reading waits for
    // what was posted. False only when an in-memory store failed.
    // timed: the answer as given, kept in the answers table.
    bool recordAnswer(const QString &drill, const QString &item, const ItemProgress &state, Sitting &sitting,
                      std::optional<TimedAnswer> timed = std::nullopt);
    // Every timed answer, by drill and item, oldest first.
    AnswerHistory timedAnswers() const;
    bool saveSitting(Sitting &sitting);
    // Waits until every answer given so far is in the file, or writing has
    // failed; true when everything is written (committed).
    bool flush() const;
    // Sittings, oldest first; every drill's when drill is empty.
    QList<Sitting> sittings(const QString &drill = {}) const;

    // Writes many items in one transaction (filling a store for measurements).
    bool storeItems(const QString &drill, const QHash<QString, ItemProgress> &items);

private:
    class Writer;

    bool open(const QString &file);
    void startWriting();
    bool post(PendingAnswer job, Sitting &sitting);
    bool prepareSchema(QString &why);
    void keepAside(const QString &reason);
    void openInMemory();
    bool copyHistory(const QString &file);
    QSqlDatabase db() const;

    QString m_connection;
    QString m_path;
    QString m_problem;
    QString m_keptAside;
    bool m_inMemory = false;
    qint64 m_nextHandle = 1;
    QHash<qint64, qint64> m_rows; // sitting handle -> row id, in memory
    std::unique_ptr<Writer> m_writer; // null in memory
};

// Reads the answers table of an open database; empty when it has none.
AnswerHistory ReadTimedAnswers(const QSqlDatabase &db);

} // namespace zu::practice
