#pragma once
// A character written out as a self-contained animated SVG, for slides and web
// pages: the strokes drawn in writing order at the normal pace, each swept in
// its root's colour, the roots and the code growing beneath as they are read,
// and the identification step at the end. The timing is the player's
// (writingTimeline), so a browser shows at any moment what the player shows.
//
// Layout: a viewBox of 1024 × kSvgHeight units; the glyph box is the square
// at the top, the band below holds the roots and the code. Each stroke is one
// <path> in the group "strokes" (data-stroke its index, stroke its colour),
// clipped by the stroke's outline.
#include "writing/WritingPlan.h"
#include "writing/WritingTimeline.h"

#include <QByteArray>

namespace zu {

constexpr int kSvgHeight = 1400;

QByteArray writingSvg(const WritingPlan &plan, const WritingTimeline &timeline);

// SVG path data of a path (M L C, absolute).
QString svgPathData(const QPainterPath &path);

} // namespace zu
