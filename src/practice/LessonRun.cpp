/*
 * Runs one sitting of a lesson. The next item is chosen with weights from each item's
 * unfamiliarity over its past timed answers. Each answer is appended to the in-memory history and
 * summarised again. The item's drill counts and the sitting's totals are updated before the answer
 * goes to the store. History, states and sitting are all keyed by the drill of the lesson's kind,
 * so answers to an item count for every lesson that holds it.
 */
#include "practice/LessonRun.h"

#include "analysis/QueryReport.h"

namespace zu::practice {

namespace {

MasteryRules rulesFor(const Lesson &lesson)
{
    // Only the target time comes from the lesson; the pass streak, slow factor and answer window
    // keep their defaults.
    MasteryRules rules;
    rules.targetMs = lesson.targetMs;
    return rules;
}

QHash<QString, double> unfamiliarityOf(const Lesson &lesson, const QHash<QString, QList<TimedAnswer>> &history)
{
    QHash<QString, double> out;
    const MasteryRules rules = rulesFor(lesson);
    // Items never answered are left out of the map, so only items with history get a weight from
    // it.
    for (const QString &item : lesson.items)
        if (const auto it = history.constFind(item); it != history.cend() && !it->isEmpty())
            out.insert(item, SummariseItem(*it, rules).unfamiliarity);
    return out;
}

} // namespace

// m_history is declared before m_choice, so it is filled before unfamiliarityOf reads it in
// m_choice's initialiser.
LessonRun::LessonRun(const Lesson &lesson, ProgressStore *store, const AnswerHistory &history, quint32 seed)
    : m_lesson(lesson),
      m_rules(rulesFor(lesson)),
      m_store(store),
      m_history(history.value(DrillOf(lesson.kind))),
      m_states(store ? store->items(DrillOf(lesson.kind)) : QHash<QString, ItemProgress>()),
      m_choice(lesson.items, unfamiliarityOf(lesson, m_history), seed)
{
    m_sitting.drill = DrillOf(lesson.kind);
    m_sitting.start = QDateTime::currentDateTimeUtc();
}

ItemMastery LessonRun::answer(bool right, qint64 ms, int keys, int backspaces)
{
    const QString item = m_choice.next();
    if (item.isEmpty())
        return {};
    QList<TimedAnswer> &history = m_history[item];
    // The answer is appended before the summary, so both the returned mastery and the choice's new
    // weight include it.
    history.append({ms, right});
    const ItemMastery m = SummariseItem(history, m_rules);
    m_choice.answer(right, m.unfamiliarity);

    // The item's counts as the drills keep them.
    ItemProgress &state = m_states[item];
    // These counts start from the state stored for the drill, or from zero without a store.
    ++state.answers;
    state.misses += right ? 0 : 1;
    state.streak = right ? state.streak + 1 : 0;
    state.lastAnswer = QDateTime::currentMSecsSinceEpoch();

    ++m_sitting.items;
    m_sitting.correct += right ? 1 : 0;
    // Characters for characters and phrases, one for a key or a root.
    const bool text = m_lesson.kind != LessonKind::Keys && m_lesson.kind != LessonKind::Roots;
    // An item of any kind other than Keys or Roots adds as many units as SplitCharacters returns
    // for it, while a key or a root adds 1.
    m_sitting.units += text ? int(SplitCharacters(item).size()) : 1;
    m_sitting.keys += keys;
    m_sitting.backspaces += backspaces;
    m_sitting.durationMs += std::max<qint64>(0, ms);
    if (m_store && m_stored)
        m_stored = m_store->recordAnswer(m_sitting.drill, item, state, m_sitting, TimedAnswer{ms, right});
    return m;
}

ItemMastery LessonRun::mastery(const QString &item) const
{
    return SummariseItem(m_history.value(item), m_rules);
}

int LessonRun::passedItems() const
{
    int n = 0;
    for (const QString &item : m_lesson.items)
        n += mastery(item).passed;
    return n;
}

// A lesson with no items, as a type-along lesson is, never passes here.
bool LessonRun::passed() const { return !m_lesson.items.isEmpty() && passedItems() == m_lesson.items.size(); }

QString LessonRun::takeTrouble()
{
    // Unlike DrillRun, this reports trouble once for the whole run: after one problem has been
    // returned, nothing more is reported.
    if (m_troubleTold || !m_store || m_store->inMemory())
        return {};
    const QString problem = m_store->problem();
    if (!problem.isEmpty())
        m_troubleTold = true;
    return problem;
}

} // namespace zu::practice
