#include "practice/Scheduler.h"

#include <QSet>

#include <algorithm>

namespace zu::practice {

ItemProgress ReviewSoon(ItemProgress state, qint64 turn)
{
    state.box = 1;
    state.streak = 0;
    state.due = std::min(state.due, turn);
    return state;
}

Scheduler::Scheduler(QStringList items, const QHash<QString, ItemProgress> &known, qint64 turn, quint32 seed,
                     SchedulerRules rules)
    : m_items(std::move(items)), m_turn(turn), m_rules(rules), m_random(seed)
{
    m_items.removeDuplicates();
    m_states.reserve(size_t(m_items.size()));
    for (int i = 0; i < m_items.size(); ++i) {
        m_index.insert(m_items[i], i);
        m_states.push_back(known.value(m_items[i]));
    }
    m_askedAt.assign(m_states.size(), -1);
}

int Scheduler::wait(int box)
{
    static const int waits[kTopBox + 1] = {0, 0, 6, 15, 40, 100, 250};
    return waits[std::clamp(box, 0, kTopBox)];
}

int Scheduler::learning() const
{
    return int(std::count_if(m_states.begin(), m_states.end(),
                             [](const ItemProgress &s) { return s.box == 1 || s.box == 2; }));
}

int Scheduler::choose() const
{
    const int n = int(m_states.size());
    if (n == 0)
        return -1;
    // Among the due items the missed ones first, so that they return within
    // their window, then the most overdue; the item just answered only when
    // nothing else is introduced.
    int due = -1, soonest = -1, firstNew = -1;
    auto earlier = [this](int a, int b) {
        const ItemProgress &x = m_states[size_t(a)], &y = m_states[size_t(b)];
        if ((x.box == 1) != (y.box == 1))
            return x.box == 1;
        return x.due != y.due ? x.due < y.due : x.box < y.box;
    };
    for (int i = 0; i < n; ++i) {
        const ItemProgress &s = m_states[size_t(i)];
        if (!s.introduced()) {
            if (firstNew < 0)
                firstNew = i;
            continue;
        }
        if (i == m_last)
            continue;
        if (s.due <= m_turn) {
            if (due < 0 || earlier(i, due))
                due = i;
        } else if (s.box != 1 && (soonest < 0 || earlier(i, soonest))) {
            soonest = i; // a missed item never comes before its window
        }
    }
    if (due >= 0)
        return due;
    if (firstNew >= 0 && learning() < m_rules.learningLimit)
        return firstNew;
    if (soonest >= 0)
        return soonest;
    // Only missed items wait: one that has had its fewest other items, else a
    // new item after all, else the missed item due first.
    int waiting = -1, ready = -1;
    for (int i = 0; i < n; ++i) {
        if (i == m_last || !m_states[size_t(i)].introduced())
            continue;
        if (waiting < 0 || earlier(i, waiting))
            waiting = i;
        const qint64 asked = m_askedAt[size_t(i)];
        if ((asked < 0 || m_turn - asked - 1 >= m_rules.missMin) && (ready < 0 || earlier(i, ready)))
            ready = i;
    }
    if (ready >= 0)
        return ready;
    if (firstNew >= 0)
        return firstNew;
    return waiting >= 0 ? waiting : m_last;
}

QString Scheduler::next()
{
    if (m_pending < 0)
        m_pending = choose();
    return m_pending < 0 ? QString() : m_items[m_pending];
}

ItemProgress Scheduler::answer(const QString &item, bool right, qint64 nowMs)
{
    const int i = m_index.value(item, -1);
    if (i < 0)
        return {};
    ItemProgress &s = m_states[size_t(i)];
    ++s.answers;
    s.lastAnswer = nowMs;
    if (right) {
        s.box = std::min(std::max(s.box, 1) + 1, kTopBox);
        ++s.streak;
        // Up to a fifth more, so that items learnt together drift apart.
        const int w = wait(s.box);
        s.due = m_turn + 1 + w + std::uniform_int_distribution<int>(0, w / 5)(m_random);
    } else {
        ++s.misses;
        s.box = 1;
        s.streak = 0;
        // A turn of the window that no other missed item waits for, nearest to
        // the drawn one, so that each comes back within its window.
        QSet<qint64> taken;
        for (size_t j = 0; j < m_states.size(); ++j)
            if (int(j) != i && m_states[j].box == 1)
                taken.insert(m_states[j].due);
        const int drawn = std::uniform_int_distribution<int>(m_rules.missMin, m_rules.missMax)(m_random);
        s.due = m_turn + 1 + drawn;
        for (int step = 1; taken.contains(s.due) && step <= m_rules.missMax - m_rules.missMin; ++step) {
            for (const int k : {drawn + step, drawn - step})
                if (k >= m_rules.missMin && k <= m_rules.missMax && !taken.contains(m_turn + 1 + k)) {
                    s.due = m_turn + 1 + k;
                    break;
                }
        }
    }
    m_askedAt[size_t(i)] = m_turn;
    ++m_turn;
    m_last = i;
    m_pending = -1;
    return s;
}

ItemProgress Scheduler::state(const QString &item) const
{
    const int i = m_index.value(item, -1);
    return i < 0 ? ItemProgress() : m_states[size_t(i)];
}

} // namespace zu::practice
