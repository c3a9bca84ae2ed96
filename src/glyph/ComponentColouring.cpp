/*
 * Turns a character's stored seed points into flood fills on the component strip, then makes those
 * fills in order.
 */
#include "glyph/ComponentColouring.h"

#include "glyph/RegionFill.h"

namespace zu {

int SeedPixel(int twips)
{
    // Adding 7 before dividing by 15 rounds to the nearest pixel. For example, 22 twips gives
    // 29/15 = 1 and 23 gives 30/15 = 2.
    return (twips + 7) / 15;
}

std::vector<SeedFill> ComponentFills(const CharRecord &record, int k)
{
    std::vector<SeedFill> fills;
    if (k < 0 || k >= kCopies)
        return fills;
    for (int group = 0; group <= k; ++group) {
        const QRgb colour = group == k ? kHighlightColour : kEarlierRootColour;
        for (int point = 0; point < kSeedPoints; ++point) {
            const int x = record.seedX(point, group);
            const int y = record.seedY(point, group);
            if (x < 1 || y < 1)
                break; // end of this group's points
            fills.push_back({QPoint(kCopyWidth * k + SeedPixel(x), SeedPixel(y)), colour});
        }
    }
    return fills;
}

void ColourComponents(QImage &strip, const CharRecord &record, int k)
{
    for (const SeedFill &fill : ComponentFills(record, k))
        FillRegion(strip, fill.at.x(), fill.at.y(), fill.colour);
}

} // namespace zu
