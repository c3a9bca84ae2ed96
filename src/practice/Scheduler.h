#pragma once
// Which item a drill asks next: a small Leitner scheme counted in answers
// ("turns") rather than days, so that a sitting of a few minutes already
// spaces its items.
//
//  - A missed item goes to box 1 and comes back after 3 to 8 other items.
//  - A right answer moves an item up a box; each box waits longer (6, 15, 40,
//    100, 250 answers), so an item answered right several times in a row
//    comes back rarely.
//  - New items are introduced in the drill's order, only while fewer than a
//    few items are still being learnt (box 1 or 2) and nothing is due.
//
// Random choices (the miss window, a little spread of the waits) come from a
// seeded generator: the same seed and answers give the same items.
#include "practice/ProgressStore.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <random>
#include <vector>

namespace zu::practice {

constexpr int kTopBox = 6;

struct SchedulerRules {
    int missMin = 3;       // other items before a missed one returns, at least
    int missMax = 8;       // … and at most
    int learningLimit = 4; // items in box 1-2 before no new one is introduced
};

// An item missed outside its drill (a character mistyped in type-along): it
// goes to box 1 and is due at once, as if it had just been missed in the
// drill; its counts of answers stay the drill's own.
ItemProgress ReviewSoon(ItemProgress state, qint64 turn);

class Scheduler {
public:
    // items: the drill's items in the order they are introduced. known: the
    // states stored for the drill (other items are new). turn: the drill's
    // answers so far, on which the due turns are counted.
    Scheduler(QStringList items, const QHash<QString, ItemProgress> &known, qint64 turn, quint32 seed,
              SchedulerRules rules = {});

    // The item to ask now; empty when the drill has no items. Asking again
    // without an answer gives the same item.
    QString next();
    // Records the answer to item and returns its new state.
    ItemProgress answer(const QString &item, bool right, qint64 nowMs);

    qint64 turn() const { return m_turn; }
    ItemProgress state(const QString &item) const;
    const QStringList &items() const { return m_items; }
    // Items in box 1 or 2.
    int learning() const;

    // Turns a right answer into box waits for: the wait after reaching box b.
    static int wait(int box);

private:
    int choose() const;

    QStringList m_items;
    std::vector<ItemProgress> m_states;
    std::vector<qint64> m_askedAt; // turn of each item's last answer here; -1: not in this run
    QHash<QString, int> m_index;
    qint64 m_turn = 0;
    int m_pending = -1; // asked, not yet answered
    int m_last = -1;    // answered last
    SchedulerRules m_rules;
    std::mt19937 m_random;
};

} // namespace zu::practice
