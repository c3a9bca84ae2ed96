#pragma once
// The split drill: a character is shown and the learner types its roots one
// key at a time, then its identification code (when it has one). Each step is
// a root and the key that carries it; a wrong key is counted and the step
// waits for the right one, so the learner ends having typed the whole split.
#include "practice/MissExplanation.h"

#include <QChar>
#include <QList>
#include <QString>

namespace zu::practice {

struct SplitStep {
    QString name;               // the root, or "识别码"
    QChar key;
    bool identification = false;
    QString reason;             // for the identification code: last stroke × shape
};

// The roots of the character's full code with their own keys, then the
// identification code; none for a character without roots.
QList<SplitStep> SplitSteps(const MissExplanation &explanation);

class SplitEntry {
public:
    enum class Result { Ignored, Right, Wrong, Done };

    explicit SplitEntry(QList<SplitStep> steps = {}) : m_steps(std::move(steps)) {}

    // A letter key (upper case taken as lower).
    Result key(QChar letter);
    const QList<SplitStep> &steps() const { return m_steps; }
    int done() const { return m_done; }           // steps typed right
    int mistakes() const { return m_mistakes; }    // wrong keys so far
    bool finished() const { return m_done >= m_steps.size(); }

private:
    QList<SplitStep> m_steps;
    int m_done = 0;
    int m_mistakes = 0;
};

} // namespace zu::practice
