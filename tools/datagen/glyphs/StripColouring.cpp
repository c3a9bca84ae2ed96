/*
 * Reproduces the program's component strip. paintComponentStrip places copies of a glyph picture
 * side by side, and colourCopy flood-fills the roots of each copy from the record's seed points,
 * using seedPixel to turn twips into pixels.
 */
#include "glyphs/StripColouring.h"

#include "glyphs/ColourPieces.h"

#include <QPainter>

#include <cmath>

namespace zu::datagen {

int seedPixel(int twips)
{
    // Rounds to the nearest pixel: 22 twips is 1.47, giving 1; 23 twips is 1.53, giving 2.
    return int(std::lround(twips / 15.0));
}

void colourCopy(QImage &strip, const CharRecord &record, int k)
{
    if (k < 0 || k >= kSeedGroups)
        return;
    for (int g = 0; g <= k; ++g) {
        const QRgb colour = g == k ? kCurrentRootColour : kEarlierRootColour;
        for (int i = 0; i < kSeedPoints; ++i) {
            const int x = record.seedX(i, g);
            const int y = record.seedY(i, g);
            // Within a group, the first seed with a coordinate below 1 ends that group's seeds.
            if (x < 1 || y < 1)
                break;
            floodFill(strip, 108 * k + seedPixel(x), seedPixel(y), colour);
        }
    }
}

QImage paintComponentStrip(const QImage &picture, const CharRecord &record, int copies)
{
    QImage strip(kStripWidth, kStripHeight, QImage::Format_RGB32);
    strip.fill(Qt::white);
    for (int k = 0; k < qMin(copies, kSeedGroups); ++k) {
        {
            // The painter's scope closes before colourCopy, so the drawing is finished before the
            // flood fill reads pixels.
            QPainter painter(&strip);
            painter.drawImage(108 * k, 0, picture);
        }
        colourCopy(strip, record, k);
    }
    return strip;
}

} // namespace zu::datagen
