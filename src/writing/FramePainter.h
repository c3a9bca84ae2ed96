#pragma once
// Paints one frame of a character being written, in vector strokes: the
// practice grid (米字格), the character's outline in pale grey, the strokes
// drawn so far in their roots' colours, the stroke under way swept along its
// median as a brush would draw it, and during the identification step the
// flashing last stroke. Sharp at any scale: nothing here is a bitmap.
#include "writing/WritingPlan.h"
#include "writing/WritingTimeline.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace zu {

// The brush's width across a stroke, in glyph units: wide enough to cover any
// stroke's outline around its median, which clips it.
constexpr double kBrushWidth = 150;
// The colours of the picture around the strokes.
inline const QColor kGridColour(226, 196, 196);
inline const QColor kGhostColour(228, 228, 228);
inline const QColor kFlashColour(255, 140, 0);

// The first `fraction` (0..1) of a median line, by length.
QPainterPath medianPrefix(const QList<QPointF> &median, double fraction);

// Paints the frame into box (a square; the glyph's 1024 units fill it).
void paintWritingFrame(QPainter &painter, const QRectF &box, const WritingPlan &plan, const WritingFrame &frame);

} // namespace zu
