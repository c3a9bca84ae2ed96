#pragma once
// The learner's progress, kept in an SQLite file (progress.sqlite in the
// application's data folder) through Qt SQL.
//
// Tables (schema version in PRAGMA user_version):
//   items     one row per drill item: answers, misses, last answer time and the
//             item's repetition state (box, right answers in a row, due turn)
//   answers   every answer as given: drill, item, time taken in ms, right or
//             wrong, when (added by schema 2; the figures come from it)
//   sittings  one row per sitting of any drill: start, length, items, right
//             answers, units typed (characters or roots), keys, backspaces
//
// Every answer is written in its own transaction (the item and its sitting
// together), in WAL mode with full synchronisation, so a crash or a power loss
// loses at most the answer being written (and any the learner gave while the
// disk was still busy with it).
//
// A file that cannot be opened, is locked, is not a database or fails its
// integrity check is renamed aside (progress.sqlite.unusable-<time>, with its
// journal files; an existing name is never reused), and the store goes on in
// memory for the rest of the run. problem() then says so; the caller shows it
// once.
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
    qint64 id = 0; // 0 until stored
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

    // Stores an item's new state and the sitting it was answered in (giving
    // the sitting its id the first time), in one transaction. The file is
    // written by a thread of its own, in order, so that the window does not
    // wait for the disk; reading waits for what was posted. False once
    // writing has failed; the state then lives in memory only.
    // timed: the answer as given, kept in the answers table.
    bool recordAnswer(const QString &drill, const QString &item, const ItemProgress &state, Sitting &sitting,
                      std::optional<TimedAnswer> timed = std::nullopt);
    // Every timed answer, by drill and item, oldest first.
    AnswerHistory timedAnswers() const;
    bool saveSitting(Sitting &sitting);
    // Waits until every answer given so far is in the file.
    void flush() const;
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
    QSqlDatabase db() const;

    QString m_connection;
    QString m_path;
    QString m_problem;
    QString m_keptAside;
    bool m_inMemory = false;
    qint64 m_nextSittingId = 1;
    std::unique_ptr<Writer> m_writer; // null in memory
};

// Reads the answers table of an open database; empty when it has none.
AnswerHistory ReadTimedAnswers(const QSqlDatabase &db);

} // namespace zu::practice
