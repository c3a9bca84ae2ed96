/*
 * Draws the type-along sittings as two polylines over one horizontal axis: speed scaled against
 * speedScale() and accuracy against 0 to 1, with date labels along the foot and an optional dashed
 * goal line. setSittings keeps only the newest kMaxSittings and setGoal turns a negative goal into
 * none; both schedule a repaint. paintEvent reads those two fields afresh on each paint, so
 * nothing derived is cached between paints.
 */
#include "ui/practice/SittingPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zu {
namespace {
const QColor kSpeed(0x1f, 0x4e, 0x9e);
const QColor kAccuracy(0x1b, 0x7f, 0x3a);
const QColor kAxis(0x90, 0x96, 0xa0);
} // namespace

SittingPlot::SittingPlot(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 110);
    setToolTip(QStringLiteral("跟打练习各次的速度（蓝，字/分，左侧刻度）和正确率（绿，第一次打对的比例，右侧 0–100%），"
                              "最近 %1 次，下方是日期；虚线是目标速度")
                   .arg(kMaxSittings));
}

void SittingPlot::setSittings(const QList<practice::Sitting> &sittings)
{
    // Keeps the newest kMaxSittings: with 45 sittings this is mid(15), indices 15 to 44; with
    // fewer than 30 it is mid(0), all of them.
    m_sittings = sittings.mid(std::max<qsizetype>(0, sittings.size() - kMaxSittings));
    update();
}

void SittingPlot::setGoal(int perMinute)
{
    m_goal = std::max(0, perMinute);
    update();
}

QStringList SittingPlot::dateLabels() const
{
    QStringList out;
    if (m_sittings.isEmpty())
        return out;
    // "M/d" has no year, and the conversion to local time means a sitting near midnight UTC can
    // show the next or previous day.
    const auto date = [](const practice::Sitting &s) { return s.start.toLocalTime().toString(QStringLiteral("M/d")); };
    out << date(m_sittings.first());
    // The middle label needs three sittings or more and a date different from the first; five
    // sittings on one day give a single label.
    if (m_sittings.size() > 2 && date(m_sittings[m_sittings.size() / 2]) != out.first())
        out << date(m_sittings[m_sittings.size() / 2]);
    // The last date is compared with whichever label came before it, so first 3/1, middle 3/1,
    // last 3/2 gives ["3/1", "3/2"].
    if (m_sittings.size() > 1 && date(m_sittings.last()) != out.last())
        out << date(m_sittings.last());
    return out;
}

double SittingPlot::speedScale() const
{
    // Starting from the goal keeps the dashed line inside the plot even when every sitting is
    // slower.
    double best = m_goal;
    for (const practice::Sitting &s : m_sittings)
        best = std::max(best, s.perMinute());
    // Example: best 137 gives step 50, then ceil(2.74) × 50 = 150; with no sittings and no goal,
    // best 0 gives max(10, 0) = 10, so the scale is never zero and the divisions below stay
    // defined.
    const double step = best <= 50 ? 10 : best <= 200 ? 50 : 100;
    return std::max(step, std::ceil(best / step) * step);
}

void SittingPlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    // The margins leave room for the speed numbers on the left, the percentages on the right, the
    // headings above and the dates below.
    const QRectF area = QRectF(rect()).adjusted(30, 14, -34, -16);
    p.setPen(kAxis);
    p.drawRect(area);
    const double scale = speedScale();
    p.setPen(kSpeed);
    p.drawText(QRectF(0, area.top() - 7, 27, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(scale));
    p.drawText(QRectF(0, area.bottom() - 7, 27, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawText(QRectF(area.left(), 0, area.width() / 2, 13), Qt::AlignLeft, QStringLiteral("字/分"));
    p.setPen(kAccuracy);
    p.drawText(QRectF(area.right() + 3, area.top() - 7, 31, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100%"));
    p.drawText(QRectF(area.right() + 3, area.bottom() - 7, 31, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawText(QRectF(area.center().x(), 0, area.width() / 2, 13), Qt::AlignRight, QStringLiteral("正确率"));
    if (m_goal > 0) {
        const double y = area.bottom() - area.height() * m_goal / scale;
        p.setPen(QPen(kSpeed, 1, Qt::DashLine));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.drawText(QRectF(area.left() + 2, y - 12, area.width() - 4, 12), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("目标 %1").arg(m_goal));
    }
    p.setPen(kAxis);
    if (m_sittings.isEmpty()) {
        p.drawText(area, Qt::AlignCenter, QStringLiteral("还没有跟打记录"));
        return;
    }

    const qsizetype n = m_sittings.size();
    // One sitting sits in the middle; otherwise the points are spread evenly, e.g. with n = 5
    // point i lies i/4 of the way across.
    auto x = [&](qsizetype i) { return n == 1 ? area.center().x() : area.left() + area.width() * double(i) / double(n - 1); };
    // Dates under the first, the middle and the last sitting.
    const QStringList dates = dateLabels();
    const qsizetype middle = n / 2;
    for (const QString &d : dates) {
        // A label's place is recovered by matching its text against the first and last labels; any
        // other label belongs to the middle sitting.
        const qsizetype i = d == dates.first() ? 0 : d == dates.last() ? n - 1 : middle;
        const Qt::Alignment align = i == 0 ? Qt::AlignLeft : i == n - 1 ? Qt::AlignRight : Qt::AlignHCenter;
        // Each label box is 60 wide: the first starts 4 left of its point, the last ends 4 right
        // of it, the middle one is centred.
        const double left = i == 0 ? x(0) - 4 : i == n - 1 ? x(i) - 56 : x(i) - 30;
        p.drawText(QRectF(left, area.bottom() + 2, 60, 13), align, d);
    }
    // value maps a sitting to a fraction of the plot height, clamped to 0..1; since the path is
    // one moveTo then lineTos, element i is the point of sitting i, which the dots reuse.
    auto draw = [&](const QColor &colour, auto value) {
        QPainterPath path;
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF pt(x(i), area.bottom() - area.height() * std::clamp(value(m_sittings[i]), 0.0, 1.0));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(colour, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        for (qsizetype i = 0; i < n; ++i)
            p.drawEllipse(path.elementAt(int(i)), 2.2, 2.2);
    };
    draw(kSpeed, [&](const practice::Sitting &s) { return s.perMinute() / scale; });
    draw(kAccuracy, [](const practice::Sitting &s) { return s.accuracy(); });
}

} // namespace zu
