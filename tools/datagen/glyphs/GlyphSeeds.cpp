/*
 * Turns each coded root's ink pieces in a glyph picture into seed points. The callers run
 * foldStrayPieces before placeSeeds on the same picture. As a result, pieces beyond the first
 * kSeedPoints are mostly recoloured away before the seeds are placed, and placeSeeds counts only
 * what is left as unreached.
 */
#include "glyphs/GlyphSeeds.h"

#include "glyphs/ColourPieces.h"

#include <QHash>

namespace zu::datagen {

qint16 pixelTwips(int pixel)
{
    // Pixel 0 gives 7 and pixel 3 gives 52, in each case the middle of the 15-twip cell.
    return qint16(15 * pixel + 7);
}

int foldStrayPieces(GlyphPicture &picture, const Decomposition &decomposition)
{
    int recoloured = 0;
    QImage &image = picture.image;
    const QRgb background = qRgb(255, 255, 255);
    for (int r : decomposition.coded) {
        const QRgb ink = picture.rootInk[r];
        const QList<ColourPiece> pieces = colourPieces(image, ink);
        // Pieces before kSeedPoints keep their ink; each piece after them is recoloured.
        for (qsizetype i = kSeedPoints; i < pieces.size(); ++i) {
            // The other ink the piece touches most, if any.
            QHash<QRgb, int> touching;
            for (const QPoint &p : pieces[i].pixels)
                for (const QPoint &n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!image.rect().contains(n))
                        continue;
                    const QRgb c = image.pixel(n) & RGB_MASK;
                    if (c != (ink & RGB_MASK) && c != (background & RGB_MASK))
                        ++touching[c];
                }
            // Stays background when the piece touches no other ink. On equal counts the first
            // colour met in hash order wins, because the test is strictly greater.
            QRgb into = background;
            int most = 0;
            for (auto it = touching.cbegin(); it != touching.cend(); ++it)
                if (it.value() > most) {
                    most = it.value();
                    into = it.key();
                }
            for (const QPoint &p : pieces[i].pixels)
                image.setPixel(p, into | ~RGB_MASK);
            recoloured += int(pieces[i].pixels.size());
        }
    }
    return recoloured;
}

int placeSeeds(const GlyphPicture &picture, const Decomposition &decomposition, CharRecord &record)
{
    record.seeds.fill(0);
    int unreached = 0;
    // Only the first kSeedGroups coded roots get seeds; later ones are neither seeded nor counted
    // as unreached.
    for (qsizetype g = 0; g < decomposition.coded.size() && g < kSeedGroups; ++g) {
        const QList<ColourPiece> pieces = colourPieces(picture.image, picture.rootInk[decomposition.coded[g]]);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i < kSeedPoints)
                record.setSeed(int(i), int(g), pixelTwips(pieces[i].seed.x()), pixelTwips(pieces[i].seed.y()));
            else
                unreached += int(pieces[i].pixels.size());
        }
    }
    return unreached;
}

} // namespace zu::datagen
