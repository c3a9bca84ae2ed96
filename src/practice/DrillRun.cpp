/*
 * Runs one sitting of a drill. The Scheduler picks each item and updates it, the Sitting totals
 * grow with every answer, and each answer is written to the store for as long as writing keeps
 * succeeding.
 */
#include "practice/DrillRun.h"

namespace zu::practice {

DrillRun::DrillRun(const QString &drill, ProgressStore *store, const QStringList &items, quint32 seed)
    : m_drill(drill),
      m_store(store),
      m_scheduler(items, store ? store->items(drill) : QHash<QString, ItemProgress>(),
                  store ? store->turns(drill) : 0, seed)
{
    m_sitting.drill = drill;
    m_sitting.start = QDateTime::currentDateTimeUtc();
}

ItemProgress DrillRun::answer(bool right, qint64 thinkingMs, int keys, int backspaces)
{
    // The answer applies to the item next() returns now, so the caller must answer the item it
    // showed. With no items, nothing is counted.
    const QString item = m_scheduler.next();
    if (item.isEmpty())
        return {};
    const ItemProgress state = m_scheduler.answer(item, right, QDateTime::currentMSecsSinceEpoch());
    ++m_sitting.items;
    m_sitting.correct += right ? 1 : 0;
    ++m_sitting.units;
    m_sitting.keys += keys;
    m_sitting.backspaces += backspaces;
    // A negative time counts as zero, both in the duration and in the stored answer.
    m_sitting.durationMs += std::max<qint64>(0, thinkingMs);
    // After one failed write, m_stored stays false and no later answer of this run is written.
    if (m_store && m_stored)
        m_stored = m_store->recordAnswer(m_drill, item, state, m_sitting, TimedAnswer{std::max<qint64>(0, thinkingMs), right});
    return state;
}

QString DrillRun::takeTrouble()
{
    // A store in memory said its trouble when it was opened; trouble that
    // went away and came back is said again.
    if (!m_store || m_store->inMemory())
        return {};
    if (m_troubleTold) {
        m_troubleTold = !m_store->problem().isEmpty();
        return {};
    }
    const QString problem = m_store->problem();
    m_troubleTold = !problem.isEmpty();
    return problem;
}

} // namespace zu::practice
