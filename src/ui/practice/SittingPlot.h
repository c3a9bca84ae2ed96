#pragma once
// The progress view's plot of type-along sittings, oldest left: characters per
// minute (blue, scale on the left) and accuracy (green, 0-100% on the right).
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
    // The top of the characters-per-minute scale: a round number above the best.
    double speedScale() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<practice::Sitting> m_sittings;
};

} // namespace zu
