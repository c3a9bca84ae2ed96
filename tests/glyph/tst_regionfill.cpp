// FillRegion against a plain breadth-first reference fill, and the cases where
// exactness matters: one unit of colour difference, diagonal contact, seeds
// outside the raster.
#include "glyph/RegionFill.h"

#include <QRandomGenerator>
#include <QTest>

#include <queue>

using namespace zu;

namespace {

// These are opaque ARGB values, matching what QImage::pixel returns for Format_RGB32 images.
constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kRed = 0xffff0000u;

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The obvious fill, one pixel at a time.
QImage referenceFill(QImage image, int x, int y, QRgb colour)
{
    // Without the same-colour check the loop would never end, since repainted pixels would still
    // equal the target and be queued again.
    if (!image.valid(x, y))
        return image;
    const QRgb target = image.pixel(x, y);
    if (target == colour)
        return image;
    std::queue<QPoint> todo;
    todo.push({x, y});
    // Each pixel is painted when it is queued, so it can never enter the queue twice. Only the
    // four edge neighbours that have exactly the seed's colour join the area.
    image.setPixel(x, y, colour);
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (image.valid(q) && image.pixel(q) == target) {
                image.setPixel(q, colour);
                todo.push(q);
            }
        }
    }
    return image;
}

} // namespace

class RegionFillTest : public QObject {
    Q_OBJECT
private slots:
    // Four ink densities times three generator seeds give twelve rows.
    void matchesReferenceOnRandomRasters_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<quint32>("seed");
        for (int density : {20, 40, 55, 70})
            for (quint32 seed : {1u, 2u, 3u})
                QTest::addRow("ink %d%% #%u", density, seed) << density << seed;
    }
    void matchesReferenceOnRandomRasters()
    {
        // Random two-colour rasters make winding areas whose runs must be
        // followed up, down and back again.
        QFETCH(int, density);
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        QImage image = filled(61, 37, kWhite);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (int(rng.bounded(100)) < density)
                    image.setPixel(x, y, kBlack);
        // All twenty fills run on the same image one after another, alternating red and green, so
        // later seeds often land in areas already painted. The reference is computed from the
        // image as it stands before each fill.
        for (int trial = 0; trial < 20; ++trial) {
            const int x = int(rng.bounded(image.width()));
            const int y = int(rng.bounded(image.height()));
            const QRgb colour = trial % 2 ? kRed : 0xff00ff00u;
            const QImage expected = referenceFill(image, x, y, colour);
            FillRegion(image, x, y, colour);
            QCOMPARE(image, expected);
        }
    }

    void serpentineIsFilledToItsEnd()
    {
        // The only way from the left end to the right end runs down, up, down
        // and up again between the walls.
        const char *rows[] = {
            ".#...#...",
            ".#.#.#.#.",
            ".#.#.#.#.",
            "...#...#.",
        };
        QImage image = filled(9, 4, kWhite);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 9; ++x)
                if (rows[y][x] == '#')
                    image.setPixel(x, y, kBlack);
        // Every '.' is reachable from (0, 0) along the winding path, so every one must turn red
        // while every wall stays black.
        FillRegion(image, 0, 0, kRed);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 9; ++x)
                QCOMPARE(image.pixel(x, y), rows[y][x] == '#' ? kBlack : kRed);
    }

    // A difference of one in blue alone makes a separate area, because colours are compared
    // exactly, with no tolerance.
    void pixelDifferingByOneUnitIsItsOwnArea()
    {
        const QRgb grey = qRgb(10, 10, 10);
        const QRgb nearlyGrey = qRgb(10, 10, 11);
        QImage image = filled(9, 9, grey);
        image.setPixel(4, 4, nearlyGrey);

        QImage single = image;
        // A seed on the odd pixel repaints it alone.
        FillRegion(single, 4, 4, kRed);
        QImage expected = image;
        expected.setPixel(4, 4, kRed);
        QCOMPARE(single, expected);

        QImage around = image;
        // A seed anywhere else repaints everything except the odd pixel.
        FillRegion(around, 0, 0, kRed);
        expected = filled(9, 9, kRed);
        expected.setPixel(4, 4, nearlyGrey);
        QCOMPARE(around, expected);
    }

    void diagonalContactDoesNotJoin()
    {
        QImage image = filled(6, 6, kWhite);
        image.setPixel(2, 2, kBlack);
        image.setPixel(3, 3, kBlack);
        // Only edge neighbours join, so (3, 3), which touches (2, 2) only at a corner, stays
        // black.
        FillRegion(image, 2, 2, kRed);
        QCOMPARE(image.pixel(2, 2), kRed);
        QCOMPARE(image.pixel(3, 3), kBlack);
        // The white crossing between them is one area around both corners.
        FillRegion(image, 3, 2, kRed);
        // (2, 3) lies across the diagonal from the seed (3, 2), yet turns red by way of the white
        // area around the pair.
        QCOMPARE(image.pixel(2, 3), kRed);
        QCOMPARE(image.pixel(3, 3), kBlack);
    }

    void backgroundSpansEveryCopyButNotEnclosedHoles()
    {
        // Two copies of a ring side by side on a white strip: the background
        // seed reaches both copies' outsides, never the holes inside the rings.
        QImage strip = filled(432, 107, kWhite);
        // Ring copy 0 spans x 20..60 and copy 1 spans x 128..168, both over y 20..60, each
        // enclosing a white hole.
        for (int copy = 0; copy < 2; ++copy)
            for (int y = 20; y <= 60; ++y)
                for (int x = 20 + 108 * copy; x <= 60 + 108 * copy; ++x)
                    if (x == 20 + 108 * copy || x == 60 + 108 * copy || y == 20 || y == 60)
                        strip.setPixel(x, y, kBlack);
        FillRegion(strip, 0, 0, kRed);
        // The far corner and the gap between the rings turn red, the holes stay white and the
        // ring's own edge stays black.
        QCOMPARE(strip.pixel(431, 106), kRed);
        QCOMPARE(strip.pixel(100, 40), kRed);
        QCOMPARE(strip.pixel(40, 40), kWhite);
        QCOMPARE(strip.pixel(148, 40), kWhite);
        QCOMPARE(strip.pixel(20, 20), kBlack);
    }

    void seedWithTheColourAlreadyChangesNothing()
    {
        QImage image = filled(5, 5, kRed);
        image.setPixel(0, 0, kBlack);
        const QImage before = image;
        // The seed's area already has the fill colour, so the image is left as it was; the black
        // pixel confirms nothing else moved.
        FillRegion(image, 2, 2, kRed);
        QCOMPARE(image, before);
    }

    void seedOutsideTheRasterDoesNothing_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::newRow("left") << QPoint(-1, 3);
        QTest::newRow("above") << QPoint(3, -1);
        // Width 432 and height 107 are one past the last column and row, so these seeds lie just
        // outside.
        QTest::newRow("right edge") << QPoint(432, 3);
        QTest::newRow("bottom edge") << QPoint(3, 107);
        QTest::newRow("far away") << QPoint(100000, -100000);
    }
    void seedOutsideTheRasterDoesNothing()
    {
        QFETCH(QPoint, seed);
        QImage strip = filled(432, 107, kWhite);
        const QImage before = strip;
        FillRegion(strip, seed.x(), seed.y(), kRed);
        QCOMPARE(strip, before);
    }

    void otherFormatsAreFilledToo()
    {
        QImage image = filled(8, 8, kWhite).convertToFormat(QImage::Format_Indexed8);
        FillRegion(image, 1, 1, kRed);
        // The indexed image comes back converted to Format_RGB32, so the caller's image changes
        // format as well as colour.
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.pixel(7, 7), kRed);
    }
};

// The tests work only on QImage, so no application object is created.
QTEST_APPLESS_MAIN(RegionFillTest)
#include "tst_regionfill.moc"
