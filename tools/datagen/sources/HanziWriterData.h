#pragma once
// Glyph geometry from the npm package hanzi-writer-data (Arphic Public
// License): for each character, its strokes in writing order as outlines (SVG
// path data in a 1024-unit box, y axis up, baseline at y = -124 so the box is
// y -124..900) and as median lines.
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <optional>

namespace zu::datagen {

struct HanziStroke {
    QString outline;         // SVG path data: M L Q C Z commands
    QList<QPointF> median;   // the stroke's centre line, in writing direction
};

struct HanziGlyph {
    QList<HanziStroke> strokes;
    QList<int> radicalStrokes; // strokes of the dictionary radical, as the package marks them
};

// Reads "<dir>/<ch>.json"; nothing when the file is missing or malformed.
std::optional<HanziGlyph> loadHanziGlyph(const QString &dir, const QString &ch);

// The outline of one stroke as a path in the package's coordinates (y up).
QPainterPath strokeOutlinePath(const QString &svgPathData);

} // namespace zu::datagen
