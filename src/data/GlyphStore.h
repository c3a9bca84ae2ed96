#pragma once
// Glyph pictures, read on demand from pppict.dll: record n (pinyin-order index)
// occupies the bytes [offsets[n-1], offsets[n]) (record 0 starts at 0), and each
// record is one PNG picture.
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace zu {

// The picture of record n, or nothing when n is out of range, the offsets are
// inconsistent (decreasing, negative, past the end of the file), the file is
// missing, larger than kMaxDataFileSize or not a regular file, or the bytes
// do not decode. The file is opened read-only, read and
// closed on every call.
std::optional<QImage> LoadGlyphPicture(const QString &storePath, const std::vector<qint32> &offsets,
                                       int pinyinIndex);

// Glyph pictures are 108 × 107 pixels; a record that claims a picture larger
// than this on either side is damaged and is not decoded.
constexpr int kMaxGlyphSide = 512;

// The picture held by one record's bytes (a PNG), or nothing when they do not
// decode or claim a picture larger than kMaxGlyphSide on a side.
std::optional<QImage> DecodeGlyphRecord(const QByteArray &bytes);

} // namespace zu
