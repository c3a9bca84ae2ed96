#pragma once
// One sitting of a drill: the scheduler over the drill's items, started from
// the states stored for the drill, and every answer written to the store with
// the sitting's figures.
#include "practice/ProgressStore.h"
#include "practice/Scheduler.h"

namespace zu::practice {

class DrillRun {
public:
    // store may be null (nothing is kept). The sitting is stored with its
    // first answer.
    DrillRun(const QString &drill, ProgressStore *store, const QStringList &items, quint32 seed);

    // The item to ask; empty when the drill has none.
    QString current() { return m_scheduler.next(); }

    // The answer to the current item. thinkingMs: the time it took (idle
    // time is the caller's to cut off); keys and backspaces as pressed.
    ItemProgress answer(bool right, qint64 thinkingMs, int keys = 0, int backspaces = 0);

    const Sitting &sitting() const { return m_sitting; }
    const Scheduler &scheduler() const { return m_scheduler; }
    QString drill() const { return m_drill; }
    // False once an in-memory store failed to take an answer.
    bool stored() const { return m_stored; }
    // Once each time writing to the file starts failing: what to tell the learner.
    QString takeTrouble();

private:
    QString m_drill;
    ProgressStore *m_store;
    Scheduler m_scheduler;
    Sitting m_sitting;
    bool m_stored = true;
    bool m_troubleTold = false;
};

} // namespace zu::practice
