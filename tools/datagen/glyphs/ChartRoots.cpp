/*
 * Turns rootChart() into per-key rows of pictures. Every cell gets its root text, and a cell that
 * names a sample character also gets the outline of the listed strokes of that character's
 * hanzi-writer glyph, flipped to y down.
 */
#include "glyphs/ChartRoots.h"

#include "decompose/RootChart.h"

#include <QTransform>

#include <stdexcept>

namespace zu::datagen {

QPainterPath strokesOutline(const HanziGlyph &glyph, const QList<int> &strokes)
{
    QPainterPath path;
    // Winding fill keeps overlapping stroke outlines solid where they overlap instead of
    // cancelling there.
    path.setFillRule(Qt::WindingFill);
    for (int s : strokes) {
        if (s < 0 || s >= glyph.strokes.size())
            throw std::runtime_error("stroke " + std::to_string(s) + " is not in the glyph");
        path.addPath(strokeOutlinePath(glyph.strokes[s].outline));
    }
    return QTransform::fromScale(1, -1).map(path);
}

KeyRoots chartKeyRoots(const QString &hanziWriterDir)
{
    KeyRoots roots;
    for (const RootChartEntry &e : rootChart()) {
        QList<RootPicture> &row = roots[size_t(keyRow(e.key))];
        // Pads the row with blank pictures so that a cell's index equals its column, even when
        // columns are skipped.
        while (row.size() <= e.column)
            row << RootPicture();
        RootPicture &cell = row[e.column];
        cell.text = e.root;
        if (e.sampleChar.isEmpty())
            continue;
        const std::optional<HanziGlyph> glyph = loadHanziGlyph(hanziWriterDir, e.sampleChar);
        if (!glyph)
            throw std::runtime_error("no glyph outlines for " + e.sampleChar.toStdString() + ", the sample of root "
                                     + e.root.toStdString());
        cell.outline = strokesOutline(*glyph, e.sampleStrokes);
    }
    return roots;
}

} // namespace zu::datagen
