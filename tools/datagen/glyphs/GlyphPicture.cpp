#include "glyphs/GlyphPicture.h"

#include <QBuffer>
#include <QPainter>
#include <QTransform>

#include <stdexcept>

namespace zu::datagen {
namespace {

// The package's 1024-unit box (y up, -124..900) at a tenth of its size, centred.
QTransform glyphTransform()
{
    constexpr double scale = 0.1;
    const double left = (kGlyphWidth - 1024 * scale) / 2;
    const double top = (kGlyphHeight - 1024 * scale) / 2;
    return QTransform(scale, 0, 0, -scale, left, top + 900 * scale);
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a PNG picture");
    return bytes;
}

// The glyph picture with its inks as a palette picture: exact colours, small PNG.
QImage paletteGlyph(const GlyphPicture &picture)
{
    QList<QRgb> palette{qRgb(255, 255, 255)};
    for (QRgb ink : picture.rootInk)
        if (!palette.contains(ink | ~RGB_MASK))
            palette << (ink | ~RGB_MASK);
    return picture.image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

} // namespace

QByteArray glyphRecordBytes(const GlyphPicture &picture)
{
    return pngBytes(paletteGlyph(picture));
}

QRgb codedRootInk(int g)
{
    return qRgb(6 * g, 6 * g, 6 * g);
}

QRgb otherStrokeInk()
{
    return qRgb(24, 24, 24);
}

GlyphPicture renderGlyphPicture(const HanziGlyph &glyph, const Decomposition &decomposition)
{
    const qsizetype rootCount = decomposition.roots.size();
    GlyphPicture out;
    for (qsizetype r = 0; r <= rootCount; ++r) { // one more for strokes no root owns
        const qsizetype g = decomposition.coded.indexOf(int(r));
        out.rootInk << (g >= 0 ? codedRootInk(int(g)) : otherStrokeInk());
    }

    // Owner of every stroke; strokes no root claims keep the spare ink.
    QList<qsizetype> owner(glyph.strokes.size(), rootCount);
    for (qsizetype r = 0; r < rootCount; ++r)
        for (int s : decomposition.roots[r].strokes)
            if (s >= 0 && s < glyph.strokes.size())
                owner[s] = r;

    // Painting order: orphan strokes, uncoded roots, then the coded roots.
    QList<qsizetype> order{rootCount};
    for (qsizetype r = 0; r < rootCount; ++r)
        if (!decomposition.coded.contains(int(r)))
            order << r;
    for (int r : decomposition.coded)
        order << r;

    out.image = QImage(kGlyphWidth, kGlyphHeight, QImage::Format_RGB32);
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setClipRect(1, 1, kGlyphWidth - 2, kGlyphHeight - 2);
    painter.setTransform(glyphTransform());
    for (qsizetype r : order) {
        // One fill per stroke: strokes overlap at their joints, and one path of
        // outlines with opposite windings would leave the overlaps empty.
        for (qsizetype s = 0; s < glyph.strokes.size(); ++s)
            if (owner[s] == r)
                painter.fillPath(strokeOutlinePath(glyph.strokes[s].outline), QColor::fromRgb(out.rootInk[r]));
    }
    return out;
}

} // namespace zu::datagen
