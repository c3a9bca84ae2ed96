#pragma once
// Small valid pieces of the data files, made with the program's own writers,
// for the fuzz targets' seeds.
#include "data/DataFiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <functional>

namespace zu::fuzz {

inline QByteArray written(const std::function<bool(QIODevice &)> &writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writer(buffer);
    return bytes;
}

// A few records as the data compiler writes them: codes and seed points.
inline std::vector<CharRecord> sampleRecords()
{
    std::vector<CharRecord> records(3);
    records[0].code1 = QStringLiteral("khk");
    records[0].code2 = QStringLiteral("k");
    records[1].code1 = QStringLiteral("lgyi");
    records[1].code3 = QStringLiteral("lg");
    for (int g = 0; g < kSeedGroups; ++g)
        for (int p = 0; p < 3; ++p)
            records[1].setSeed(p, g, qint16(300 + 400 * g + 15 * p), qint16(600 + 15 * p));
    return records;
}

// A glyph picture like the real ones: 108 × 107, black strokes on white.
inline QImage sampleGlyph()
{
    QImage glyph(108, 107, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    QPainter p(&glyph);
    p.fillRect(10, 10, 88, 8, Qt::black);
    p.fillRect(50, 10, 8, 90, Qt::black);
    p.fillRect(20, 40, 8, 40, Qt::black);
    p.fillRect(80, 40, 8, 40, Qt::black);
    return glyph;
}

inline QByteArray png(const QImage &image)
{
    return written([&](QIODevice &d) { return image.save(&d, "PNG"); });
}

} // namespace zu::fuzz
