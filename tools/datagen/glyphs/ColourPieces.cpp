/*
 * Finds the 4-connected regions of one exact RGB colour by a breadth-first flood fill, writing
 * each pixel's piece id into a shared label grid. A second breadth-first walk over that grid, from
 * each piece's edge inwards, picks its seed. Pieces are sorted by size only after their seeds are
 * found, because ids are list indices before the sort.
 */
#include "glyphs/ColourPieces.h"

#include <algorithm>
#include <vector>

namespace zu::datagen {
namespace {

// Right, left, down and up only, so pixels that touch at a corner fall in different pieces.
constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

QRgb rgbAt(const QImage &image, int x, int y)
{
    // Masks off alpha so that only the colour is compared.
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] & RGB_MASK;
}

// The pixel of piece deepest inside it: a breadth-first walk inwards from the
// pixels on its edge.
QPoint deepestPixel(const QList<QPoint> &piece, const std::vector<int> &label, int id, int width, int height)
{
    auto inPiece = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && label[size_t(y * width + x)] == id;
    };
    std::vector<int> depth(size_t(width * height), -1);
    QList<QPoint> queue;
    for (const QPoint &p : piece) {
        // A pixel with a neighbour outside the piece or the image is on the edge and gets depth 0.
        for (const auto &s : kSteps)
            if (!inPiece(p.x() + s[0], p.y() + s[1])) {
                depth[size_t(p.y() * width + p.x())] = 0;
                queue << p;
                break;
            }
    }
    QPoint best = piece.first();
    int bestDepth = -1;
    for (qsizetype head = 0; head < queue.size(); ++head) {
        const QPoint p = queue[head];
        const int d = depth[size_t(p.y() * width + p.x())];
        // The deeper pixel wins; at equal depth the smaller y wins, then the smaller x. In a 3×3
        // square the eight rim pixels get depth 0 and the centre gets 1, so the centre is the
        // seed.
        if (d > bestDepth || (d == bestDepth && (p.y() < best.y() || (p.y() == best.y() && p.x() < best.x())))) {
            best = p;
            bestDepth = d;
        }
        for (const auto &s : kSteps) {
            const int nx = p.x() + s[0];
            const int ny = p.y() + s[1];
            if (inPiece(nx, ny) && depth[size_t(ny * width + nx)] < 0) {
                depth[size_t(ny * width + nx)] = d + 1;
                queue << QPoint(nx, ny);
            }
        }
    }
    return best;
}

} // namespace

QList<ColourPiece> colourPieces(const QImage &source, QRgb colour)
{
    // RGB32 makes every pixel a 32-bit QRgb that rgbAt can read straight from the scan line.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    colour &= RGB_MASK;
    std::vector<int> label(size_t(width * height), -1);
    QList<ColourPiece> pieces;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (label[size_t(y * width + x)] >= 0 || rgbAt(image, x, y) != colour)
                continue;
            const int id = int(pieces.size());
            ColourPiece piece;
            piece.pixels << QPoint(x, y);
            label[size_t(y * width + x)] = id;
            // piece.pixels is also the queue; each pixel is labelled when it is added, so it
            // enters only once.
            for (qsizetype head = 0; head < piece.pixels.size(); ++head) {
                const QPoint p = piece.pixels[head];
                for (const auto &s : kSteps) {
                    const int nx = p.x() + s[0];
                    const int ny = p.y() + s[1];
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || label[size_t(ny * width + nx)] >= 0
                        || rgbAt(image, nx, ny) != colour)
                        continue;
                    label[size_t(ny * width + nx)] = id;
                    piece.pixels << QPoint(nx, ny);
                }
            }
            piece.seed = deepestPixel(piece.pixels, label, id, width, height);
            pieces << piece;
        }
    }
    // The sort is stable, so pieces of equal size keep the scan order of their first pixel.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const ColourPiece &a, const ColourPiece &b) { return a.pixels.size() > b.pixels.size(); });
    return pieces;
}

} // namespace zu::datagen
