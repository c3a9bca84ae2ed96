/*
 * Paints a frame in glyph units: paintWritingFrame maps the glyph square onto the box and draws
 * the grid. It fills every outline, done strokes in colour and the rest in ghost grey, sweeps the
 * current stroke with a wide pen clipped to its outline along medianPrefix, and rings the
 * identification stroke with a glow whose strength comes from flashStrength.
 */
#include "writing/FramePainter.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

namespace zu {
namespace {

void paintGrid(QPainter &p)
{
    // Dashed centre lines and diagonals go first; then comes a solid 8-wide border, inset by 4 so
    // that its outer edge lands on the square's edge.
    QPen pen(kGridColour, 4, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double s = kStrokeBox;
    p.drawLine(QLineF(0, s / 2, s, s / 2));
    p.drawLine(QLineF(s / 2, 0, s / 2, s));
    p.drawLine(QLineF(0, 0, s, s));
    p.drawLine(QLineF(s, 0, 0, s));
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(8);
    p.setPen(pen);
    p.drawRect(QRectF(4, 4, s - 8, s - 8));
}

// How strongly the identification stroke glows at a point of its step: three
// pulses, then steady.
double flashStrength(double flash)
{
    if (flash >= 0.75)
        return 1;
    // Over flash 0..0.75 the cosine runs through three whole periods, so the strength climbs from
    // 0 to 1 and back three times; e.g. flash 0.125 gives cos(π) = -1, which is full strength.
    return 0.5 - 0.5 * std::cos(flash / 0.75 * 6 * M_PI);
}

} // namespace

QPainterPath medianPrefix(const QList<QPointF> &median, double fraction)
{
    QPainterPath path;
    if (median.isEmpty())
        return path;
    path.moveTo(median.first());
    // left is the length still to draw. E.g. a median (0,0),(3,4),(3,10) of length 11 at fraction
    // 0.5 gives 5.5: the path takes the whole first segment (5) and stops 0.5 into the second, at
    // (3,4.5).
    double left = medianLength(median) * std::clamp(fraction, 0.0, 1.0);
    for (qsizetype i = 1; i < median.size() && left > 0; ++i) {
        const QLineF segment(median[i - 1], median[i]);
        if (segment.length() <= left) {
            path.lineTo(median[i]);
            left -= segment.length();
        } else {
            path.lineTo(segment.pointAt(left / segment.length()));
            left = 0;
        }
    }
    return path;
}

void paintWritingFrame(QPainter &p, const QRectF &box, const WritingPlan &plan, const WritingFrame &frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(box, Qt::white);
    p.translate(box.topLeft());
    p.scale(box.width() / kStrokeBox, box.height() / kStrokeBox);
    paintGrid(p);

    p.setPen(Qt::NoPen);
    const QList<WrittenStroke> &strokes = plan.glyph.strokes;
    for (int s = 0; s < strokes.size(); ++s) {
        const bool done = s < frame.strokesDone;
        p.fillPath(strokes[s].outline, done ? strokeColour(plan.strokeColour[s]) : kGhostColour);
    }
    if (frame.current >= 0 && frame.current < strokes.size()) {
        const WrittenStroke &stroke = strokes[frame.current];
        p.save();
        // The clip to the outline turns the wide round brush along the median into the stroke's
        // own shape, so only the drawn prefix of the stroke shows.
        p.setClipPath(stroke.outline);
        QPen brush(strokeColour(plan.strokeColour[frame.current]), kBrushWidth, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
        p.setPen(brush);
        p.drawPath(medianPrefix(stroke.median, frame.progress));
        p.restore();
    }
    const int id = plan.glyph.identificationStroke;
    if (frame.identification && id >= 0 && id < strokes.size()) {
        QColor glow = kFlashColour;
        glow.setAlphaF(flashStrength(frame.flash));
        p.setPen(QPen(glow, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(strokes[id].outline);
    }
    p.restore();
}

} // namespace zu
