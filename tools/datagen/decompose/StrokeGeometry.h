#pragma once
// How the strokes of a glyph lie to one another, from their median lines
// (hanzi-writer's 1024-unit box, y up): apart, touching or crossing. The
// decomposition uses it for the Wubi principles "能散不连, 能连不交" and to
// tell apart roots that differ only in how their strokes meet (人 八 乂).
#include "sources/HanziWriterData.h"

#include <QList>
#include <QPointF>
#include <QRectF>

namespace zu::datagen {

enum class Contact { Apart = 0, Touch = 1, Cross = 2 };

// Two median lines cross when they meet away from both lines' ends, touch when
// they come within a stroke's width of each other, and are apart otherwise.
Contact strokeContact(const QList<QPointF> &a, const QList<QPointF> &b);

struct GlyphGeometry {
    QList<QList<QPointF>> medians;
    QList<QRectF> boxes;              // bounding box of each median
    QList<QList<Contact>> contact;    // contact[i][j], symmetric

    int strokeCount() const { return int(medians.size()); }
    // The box around a set of strokes.
    QRectF box(const QList<int> &strokes) const;
    // The strongest contact between a stroke of a and a stroke of b.
    Contact contactBetween(const QList<int> &a, const QList<int> &b) const;
    // The number of groups of strokes that touch or cross one another.
    int pieces(const QList<int> &strokes) const;
    // The length of a stroke's median.
    double length(int stroke) const;
};

GlyphGeometry glyphGeometry(const HanziGlyph &glyph);

// Median lines scaled into the unit square of their common box (each axis on
// its own, as components are squeezed inside characters) and resampled to the
// same number of points each: a shape that can be compared with another.
QList<QList<QPointF>> normalizedShape(const QList<QList<QPointF>> &medians, int points = 6);
// The mean distance between corresponding points of two shapes of as many
// strokes; 0 for the same shape, about 0.3 and more for unlike ones.
double shapeDistance(const QList<QList<QPointF>> &a, const QList<QList<QPointF>> &b);

// The stroke class (g h t y n for 一 丨 丿 丶 乙) that a median line's shape
// suggests: a line that turns is 乙 (unless it is a vertical with a short end
// hook, 亅), otherwise by its direction, its length and where it ends up
// heading. For the characters whose stroke kinds are not in cnchar-order
// (most of those beyond GB 2312). Over the GB 2312 characters, where
// cnchar-order gives the answer, it names 96 % of the strokes rightly and
// every stroke of 69 % of the characters.
QChar strokeClassOfMedian(const QList<QPointF> &median);

// For each stroke of a stroke-order list (its classes g h t y n and its
// cnchar-order kinds), the glyph stroke that draws it: index by index as a
// rule. Where the glyph writes a component's strokes in another order (翰: the
// 人 of the right part drawn among 羽's strokes), strokes paired by index run
// against their kind (a 丿 that runs right, a 提 that falls); the strokes are
// then paired anew, each with a glyph stroke that runs its way, of its class
// and near its place, provided no stroke is left running against its kind.
QList<int> pairWithGlyph(const QString &classes, const QString &letters, const GlyphGeometry &geometry);

} // namespace zu::datagen
