#pragma once
// How well an item is known, from its timed answers: an answer's
// unfamiliarity (0 known without thinking … 1 missed or very slow), an
// item's unfamiliarity over its latest answers, and the pass rule (right
// under the target time several times in a row).
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace zu::practice {

// One answer as kept in the store: the time it took and whether it was right.
struct TimedAnswer {
    qint64 ms = 0;
    bool right = false;
};

// Every answer by drill and item, oldest first.
using AnswerHistory = QHash<QString, QHash<QString, QList<TimedAnswer>>>;

// Target times per kind of item (settable); an answer at or under the target
// counts towards passing.
struct TargetTimes {
    qint64 keyMs = 1200;
    qint64 rootMs = 1200;
    qint64 characterMs = 2500;
    qint64 phraseMs = 3500;
};

struct MasteryRules {
    qint64 targetMs = 2500;
    int passStreak = 2;       // right answers under the target in a row to pass an item
    int slowFactor = 4;       // an answer this many targets long counts as a miss
    int recentAnswers = 5;    // the answers the unfamiliarity is taken over
};

// 1 for a miss or an answer of slowFactor targets or more; else the square
// root of the time's share of that limit, so that going from 3 s to 1 s
// lowers it more than going from 0.6 s to 0.5 s.
double AnswerUnfamiliarity(const TimedAnswer &answer, const MasteryRules &rules);

// An item's figures over its answers (oldest first).
struct ItemMastery {
    int answers = 0;
    int errors = 0;
    qint64 medianMs = 0;       // of the right answers; 0 without one
    double unfamiliarity = 1;  // 1 for an item never answered
    int streak = 0;            // right answers under the target, ending with the latest
    bool passed = false;       // streak >= passStreak

    double accuracy() const { return answers ? double(answers - errors) / answers : 0.0; }
};

// The latest answers weigh most: each older one counts 0.7 times the next.
ItemMastery SummariseItem(const QList<TimedAnswer> &history, const MasteryRules &rules);

// The median of a list of times; 0 for none.
qint64 MedianMs(QList<qint64> times);

} // namespace zu::practice
