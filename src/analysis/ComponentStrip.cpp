/*
 * Draws the component strip. It clears the raster, loads the character's glyph from the picture
 * store or from the extension, and paints one copy per root mark, colouring each copy before the
 * next is drawn. SaveStrip encodes the PNG in memory first, so WriteWholeFile receives the
 * complete bytes.
 */
#include "analysis/ComponentStrip.h"

#include "data/GlyphStore.h"
#include "data/OutputFile.h"
#include "glyph/ComponentColouring.h"

#include <QBuffer>
#include <QPainter>

namespace zu {

QImage BlankStrip()
{
    QImage strip(kStripSize, QImage::Format_RGB32);
    strip.fill(Qt::white);
    return strip;
}

std::optional<QImage> LoadGlyphPicture(const ProgramData &data, const QString &c)
{
    // The glyph store is indexed in pinyin order, not in code order.
    const int index = ListedIndex(data.lists.pinyinOrder(), c);
    if (index >= 0)
        return LoadGlyphPicture(data.appDir + DataFileNames::glyphs, data.files.glyphOffsets, index);
    if (const ExtensionTable::Entry *e = data.extension.table().find(c))
        return data.extension.picture(*e);
    return std::nullopt;
}

void PaintCopies(QImage &strip, const QImage &glyph, int copies, const CharRecord &record)
{
    // At most kCopies copies are painted; zero copies leaves the strip white.
    for (int j = 0; j < qMin(copies, kCopies); ++j) {
        {
            QPainter painter(&strip);
            painter.drawImage(kCopyWidth * j, 0, glyph);
        } // the painter must be done before the fills touch the pixels
        ColourComponents(strip, record, j);
    }
}

bool PaintComponentStrip(QImage &strip, const ProgramData &data, const CharacterAnalysis &analysis)
{
    // The caller's raster is reused when its size and format fit; otherwise it is replaced, so
    // PaintCopies always gets Format_RGB32.
    if (strip.size() != kStripSize || strip.format() != QImage::Format_RGB32)
        strip = BlankStrip();
    else
        strip.fill(Qt::white);
    if (!analysis.known())
        return false;
    const std::optional<QImage> glyph = LoadGlyphPicture(data, analysis.character);
    if (!glyph)
        return false;
    PaintCopies(strip, *glyph, int(analysis.marks.size()), *analysis.record);
    return true;
}

bool SaveStrip(const QImage &strip, const QString &path, QString *error)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !strip.save(&buffer, "PNG")) {
        if (error)
            *error = QStringLiteral("the picture could not be encoded");
        return false;
    }
    return WriteWholeFile(path, png, error);
}

} // namespace zu
