/*
 * Builds a character's split steps from its miss explanation, then checks typed letters against
 * them one step at a time, counting wrong keys without moving on.
 */
#include "practice/SplitDrill.h"

namespace zu::practice {

QList<SplitStep> SplitSteps(const MissExplanation &m)
{
    QList<SplitStep> steps;
    for (const RootOnKey &r : m.roots)
        steps.append({r.name, r.key, false, {}});
    // An identification step is added only after at least one root.
    if (!steps.isEmpty() && !m.identification.isNull())
        steps.append({QStringLiteral("识别码"), m.identification, true, m.identificationReason});
    return steps;
}

SplitEntry::Result SplitEntry::key(QChar letter)
{
    if (finished() || !letter.isLetter())
        return Result::Ignored;
    if (letter.toLower() != m_steps[m_done].key) {
        ++m_mistakes;
        return Result::Wrong;
    }
    ++m_done;
    return finished() ? Result::Done : Result::Right;
}

} // namespace zu::practice
