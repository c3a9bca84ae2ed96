#include "glyph/RegionFill.h"

#include <vector>

namespace zu {
namespace {

// Columns left..right of row y, still to be scanned for pixels of the target
// colour: the span of a painted run in the row next to it.
struct PendingRow {
    int left, right, y;
};

} // namespace

void FillRegion(QImage &raster, int x, int y, QRgb colour)
{
    if (!raster.valid(x, y))
        return;
    if (raster.format() != QImage::Format_RGB32)
        raster.convertTo(QImage::Format_RGB32);

    const int width = raster.width();
    const int height = raster.height();
    const auto row = [&raster](int r) { return reinterpret_cast<QRgb *>(raster.scanLine(r)); };
    const QRgb target = row(y)[x] | 0xff000000u;
    const QRgb paint = colour | 0xff000000u;
    if (target == paint)
        return;

    // Scanline fill: paint a whole horizontal run, then queue the runs of the
    // target colour that touch it in the rows above and below.
    std::vector<PendingRow> pending{{x, x, y}};
    while (!pending.empty()) {
        const PendingRow seed = pending.back();
        pending.pop_back();
        QRgb *line = row(seed.y);
        for (int sx = seed.left; sx <= seed.right; ++sx) {
            if (line[sx] != target)
                continue;
            int left = sx;
            while (left > 0 && line[left - 1] == target)
                --left;
            int right = sx;
            while (right + 1 < width && line[right + 1] == target)
                ++right;
            for (int i = left; i <= right; ++i)
                line[i] = paint;
            if (seed.y > 0)
                pending.push_back({left, right, seed.y - 1});
            if (seed.y + 1 < height)
                pending.push_back({left, right, seed.y + 1});
            sx = right;
        }
    }
}

} // namespace zu
