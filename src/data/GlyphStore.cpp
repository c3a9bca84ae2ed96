#include "data/GlyphStore.h"

#include <QFile>

namespace zu {

std::optional<QImage> LoadGlyphPicture(const QString &storePath, const std::vector<qint32> &offsets,
                                       int pinyinIndex)
{
    if (pinyinIndex < 0 || size_t(pinyinIndex) >= offsets.size())
        return std::nullopt;
    const qint64 start = pinyinIndex == 0 ? 0 : offsets[size_t(pinyinIndex - 1)];
    const qint64 end = offsets[size_t(pinyinIndex)];
    if (start < 0 || end <= start)
        return std::nullopt;

    QFile f(storePath);
    if (!f.open(QIODevice::ReadOnly) || end > f.size() || !f.seek(start))
        return std::nullopt;
    const QByteArray bytes = f.read(end - start);
    f.close();
    if (bytes.size() != end - start)
        return std::nullopt;

    QImage picture;
    if (!picture.loadFromData(bytes, "PNG"))
        return std::nullopt;
    return picture;
}

} // namespace zu
