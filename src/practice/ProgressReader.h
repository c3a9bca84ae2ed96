#pragma once
// The progress file read without writing anything: for a look from the
// command line (a backup script, a curious learner) while the window may be
// practising. A missing file reads as a new learner's; a file that cannot be
// read says why.
#include "practice/Mastery.h"

#include <QString>

namespace zu::practice {

struct Sitting;

struct ProgressSnapshot {
    AnswerHistory answers;
    int typedAlong = 0;   // characters of the longest type-along sitting at 95% or better
    bool found = false;   // the file exists
    QString problem;      // why it could not be read; empty when it could
};

ProgressSnapshot ReadProgressReadOnly(const QString &path);

// The longest type-along sitting (characters) at 95% or better of a sittings list.
int LongestGoodTypeAlong(const QList<Sitting> &sittings);

} // namespace zu::practice
