/*
 * Loads one glyph picture on demand. LoadGlyphPicture turns an index into a byte range taken from
 * the end offsets and reads only that range. DecodeGlyphRecord then checks the size in the PNG
 * header before decoding the image.
 */
#include "data/GlyphStore.h"

#include "data/DataFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace zu {

std::optional<QImage> LoadGlyphPicture(const QString &storePath, const std::vector<qint32> &offsets,
                                       int pinyinIndex)
{
    if (pinyinIndex < 0 || size_t(pinyinIndex) >= offsets.size())
        return std::nullopt;
    // Example: offsets {100, 250, 400} and index 2 give the 150 bytes [250, 400).
    const qint64 start = pinyinIndex == 0 ? 0 : offsets[size_t(pinyinIndex - 1)];
    const qint64 end = offsets[size_t(pinyinIndex)];
    if (start < 0 || end <= start)
        return std::nullopt;

    // This is checked before opening, so a device or pipe is never opened.
    if (dataFileProblem(storePath))
        return std::nullopt;
    QFile f(storePath);
    if (!f.open(QIODevice::ReadOnly) || end > f.size() || !f.seek(start))
        return std::nullopt;
    const QByteArray bytes = f.read(end - start);
    f.close();
    if (bytes.size() != end - start)
        return std::nullopt;

    return DecodeGlyphRecord(bytes);
}

std::optional<QImage> DecodeGlyphRecord(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size(); // from the header, before any pixel is decoded
    // A claimed side above 512 stops here, before decoding allocates the image.
    if (!size.isValid() || size.width() > kMaxGlyphSide || size.height() > kMaxGlyphSide)
        return std::nullopt;
    QImage picture;
    if (!reader.read(&picture) || picture.size() != size)
        return std::nullopt;
    return picture;
}

} // namespace zu
