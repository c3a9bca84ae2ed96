/*
 * Turns an item's timed answers into its figures: each answer's unfamiliarity, the median of the
 * right times, the streak of answers under the target ending with the latest, and a weighted mean
 * of unfamiliarity over the latest answers.
 */
#include "practice/Mastery.h"

#include <algorithm>
#include <cmath>

namespace zu::practice {

double AnswerUnfamiliarity(const TimedAnswer &answer, const MasteryRules &rules)
{
    // Example: with a target of 2500 ms and slowFactor 4, the limit is 10,000 ms. A right answer
    // in 2,500 ms gives sqrt(0.25) = 0.5. A target of 0 or less is treated as 1 ms.
    const double slowest = double(std::max<qint64>(1, rules.targetMs)) * rules.slowFactor;
    if (!answer.right || double(answer.ms) >= slowest)
        return 1.0;
    return std::sqrt(double(std::max<qint64>(0, answer.ms)) / slowest);
}

qint64 MedianMs(QList<qint64> times)
{
    if (times.isEmpty())
        return 0;
    std::sort(times.begin(), times.end());
    const qsizetype n = times.size();
    // For an even count, the two middle times are averaged with integer division: 1000 and 1501
    // give 1250.
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

ItemMastery SummariseItem(const QList<TimedAnswer> &history, const MasteryRules &rules)
{
    ItemMastery m;
    m.answers = int(history.size());
    QList<qint64> rightTimes;
    for (const TimedAnswer &a : history) {
        if (a.right)
            rightTimes << a.ms;
        else
            ++m.errors;
    }
    m.medianMs = MedianMs(rightTimes);
    for (qsizetype i = history.size() - 1; i >= 0; --i) {
        // The streak counts back from the latest answer and stops at the first miss or the first
        // time over the target. A time equal to the target still counts.
        if (!history[i].right || history[i].ms > rules.targetMs)
            break;
        ++m.streak;
    }
    m.passed = m.streak >= rules.passStreak;
    if (history.isEmpty())
        return m;
    double sum = 0, weights = 0, weight = 1;
    const qsizetype first = std::max<qsizetype>(0, history.size() - rules.recentAnswers);
    // The weights are 1, 0.7, 0.49 and so on, over at most recentAnswers of the latest answers.
    // Dividing by their sum keeps the result between 0 and 1.
    for (qsizetype i = history.size() - 1; i >= first; --i, weight *= 0.7) {
        sum += weight * AnswerUnfamiliarity(history[i], rules);
        weights += weight;
    }
    m.unfamiliarity = sum / weights;
    return m;
}

} // namespace zu::practice
