#pragma once
// The progress view's plot of type-along sittings, oldest left: characters per
// minute (blue, scale on the left) and accuracy (green, 0-100% on the right),
// the dates of the sittings along the foot, and the learner's goal speed as a
// dashed line.
#include "practice/ProgressStore.h"

#include <QList>
#include <QWidget>

namespace zu {

class SittingPlot : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxSittings = 30; // the most recent ones are drawn

    explicit SittingPlot(QWidget *parent = nullptr);
    void setSittings(const QList<practice::Sitting> &sittings);
    const QList<practice::Sitting> &sittings() const { return m_sittings; }
    // The goal in characters per minute; 0: none.
    void setGoal(int perMinute);
    int goal() const { return m_goal; }
    // The dates written along the foot (the first, the last, and the middle
    // sitting's when they differ), in the local time zone.
    QStringList dateLabels() const;
    // The top of the characters-per-minute scale: a round number above the
    // best sitting and the goal.
    double speedScale() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<practice::Sitting> m_sittings;
    int m_goal = 0;
};

} // namespace zu
