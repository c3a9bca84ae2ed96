/*
 * Picks a lesson's next item. A missed item whose return turn has come goes first; otherwise a
 * weighted random draw is made from the answered items that are not waiting and at most one new
 * item. next() keeps its choice until answer() records it, moves the turn on and sets a missed
 * item's return turn.
 */
#include "practice/WeightedChoice.h"

#include <algorithm>

namespace zu::practice {

WeightedChoice::WeightedChoice(QStringList items, const QHash<QString, double> &unfamiliarity, quint32 seed,
                               ChoiceRules rules)
    : m_items(std::move(items)), m_rules(rules), m_random(seed)
{
    m_items.removeDuplicates();
    for (int i = 0; i < m_items.size(); ++i) {
        m_index.insert(m_items[i], i);
        const auto known = unfamiliarity.constFind(m_items[i]);
        // Items absent from the map count as new and start with an unfamiliarity of 1.0.
        m_answered.push_back(known != unfamiliarity.cend());
        m_unfamiliarity.push_back(known != unfamiliarity.cend() ? *known : 1.0);
    }
    m_returnAt.assign(m_unfamiliarity.size(), -1);
}

int WeightedChoice::choose()
{
    const int n = int(m_items.size());
    if (n == 0)
        return -1;
    // A missed item whose turn has come, the longest waiting first.
    int returning = -1;
    // The item just answered is skipped, and on equal return turns the lower index wins.
    for (int i = 0; i < n; ++i)
        if (m_returnAt[size_t(i)] >= 0 && m_returnAt[size_t(i)] <= m_turn && i != m_last
            && (returning < 0 || m_returnAt[size_t(i)] < m_returnAt[size_t(returning)]))
            returning = i;
    if (returning >= 0)
        return returning;

    int weak = 0, firstNew = -1;
    for (int i = 0; i < n; ++i) {
        if (!m_answered[size_t(i)]) {
            if (firstNew < 0)
                firstNew = i;
        } else if (m_unfamiliarity[size_t(i)] > m_rules.weakAbove) {
            ++weak;
        }
    }
    // The pool: answered items not waiting for their return, and the next new one.
    std::vector<int> pool;
    std::vector<double> weights;
    for (int i = 0; i < n; ++i) {
        // A new item joins only if it is the first unanswered one and fewer than weakLimit
        // answered items are weak: with the defaults, four items above 0.5 keep new ones out.
        const bool joins = m_answered[size_t(i)] ? m_returnAt[size_t(i)] < 0
                                                 : i == firstNew && weak < m_rules.weakLimit;
        // The last item is left out unless it is the only item, so a one-item lesson still draws
        // it.
        if (!joins || (i == m_last && n > 1))
            continue;
        pool.push_back(i);
        weights.push_back(std::max(m_rules.floorWeight, m_unfamiliarity[size_t(i)]));
    }
    if (pool.empty()) {
        // Everything waits: the next new item, else the missed item due first.
        if (firstNew >= 0 && firstNew != m_last)
            return firstNew;
        int soonest = -1;
        for (int i = 0; i < n; ++i)
            if (m_returnAt[size_t(i)] >= 0 && i != m_last
                && (soonest < 0 || m_returnAt[size_t(i)] < m_returnAt[size_t(soonest)]))
                soonest = i;
        // With no new item and nothing waiting, the last item comes again, or index 0 when nothing
        // has been answered.
        return soonest >= 0 ? soonest : std::max(m_last, 0);
    }
    double total = 0;
    for (const double w : weights)
        total += w;
    // Subtracts each weight until the draw falls inside one: weights 0.5, 0.03 and 1.0 with a draw
    // of 0.52 give the second item.
    double draw = std::uniform_real_distribution<double>(0.0, total)(m_random);
    for (size_t k = 0; k < pool.size(); ++k) {
        if (draw < weights[k])
            return pool[k];
        draw -= weights[k];
    }
    return pool.back();
}

QString WeightedChoice::next()
{
    if (m_pending < 0)
        m_pending = choose();
    return m_pending < 0 ? QString() : m_items[m_pending];
}

void WeightedChoice::answer(bool right, double unfamiliarity)
{
    if (m_pending < 0)
        next();
    const int i = m_pending;
    if (i < 0)
        return;
    m_answered[size_t(i)] = true;
    m_unfamiliarity[size_t(i)] = unfamiliarity;
    // A right answer clears any pending return. A miss at turn t returns at t+3 to t+5, after 2 to
    // 4 other answers.
    m_returnAt[size_t(i)] =
        right ? -1 : m_turn + 1 + std::uniform_int_distribution<int>(m_rules.missMin, m_rules.missMax)(m_random);
    ++m_turn;
    m_last = i;
    m_pending = -1;
}

double WeightedChoice::unfamiliarity(const QString &item) const
{
    const int i = m_index.value(item, -1);
    return i < 0 ? 1.0 : m_unfamiliarity[size_t(i)];
}

bool WeightedChoice::answered(const QString &item) const
{
    const int i = m_index.value(item, -1);
    return i >= 0 && m_answered[size_t(i)];
}

} // namespace zu::practice
