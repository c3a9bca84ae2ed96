#pragma once
// One sitting of a lesson: its items chosen by unfamiliarity (WeightedChoice),
// each answer kept with its time (the answers table) and the item's figures
// brought up to date at once, so that the lesson knows when it is passed.
#include "practice/Course.h"
#include "practice/ProgressStore.h"
#include "practice/WeightedChoice.h"

namespace zu::practice {

class LessonRun {
public:
    // store may be null (nothing is kept); history: every timed answer so far.
    LessonRun(const Lesson &lesson, ProgressStore *store, const AnswerHistory &history, quint32 seed);

    QString current() { return m_choice.next(); }
    // The answer to the current item: right or wrong, and the time it took.
    ItemMastery answer(bool right, qint64 ms, int keys = 0, int backspaces = 0);

    const Lesson &lesson() const { return m_lesson; }
    const Sitting &sitting() const { return m_sitting; }
    const WeightedChoice &choice() const { return m_choice; }
    ItemMastery mastery(const QString &item) const;
    // Every item of the lesson passed.
    bool passed() const;
    int passedItems() const;
    // Once, after writing to the file has failed: what to tell the learner.
    QString takeTrouble();

private:
    Lesson m_lesson;
    MasteryRules m_rules;
    ProgressStore *m_store;
    QHash<QString, QList<TimedAnswer>> m_history;
    QHash<QString, ItemProgress> m_states;
    WeightedChoice m_choice;
    Sitting m_sitting;
    bool m_stored = true;
    bool m_troubleTold = false;
};

} // namespace zu::practice
