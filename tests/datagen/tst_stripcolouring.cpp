// The strip simulation the compiler checks its seeds with must colour exactly as
// the program does: copy k fills groups 0..k-1 grey and group k green from seeds
// in twips, offset by the copy's own cell, 4-connected over exactly one colour.
#include "glyphs/ColourPieces.h"
#include "glyphs/StripColouring.h"

#include <QPainter>
#include <QTest>

using namespace zu;
using namespace zu::datagen;

namespace {

constexpr QRgb kInkA = 0xFF000000;
constexpr QRgb kInkB = 0xFF060606;
constexpr QRgb kInkC = 0xFF0C0C0C;

// Separate 5 x 5 squares: ink A around (20, 30) and (60, 30), ink B around
// (80, 40), ink C around (40, 60).
QImage squaresPicture()
{
    QImage picture(108, 107, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.fillRect(18, 28, 5, 5, QColor::fromRgb(kInkA));
    p.fillRect(58, 28, 5, 5, QColor::fromRgb(kInkA));
    p.fillRect(78, 38, 5, 5, QColor::fromRgb(kInkB));
    p.fillRect(38, 58, 5, 5, QColor::fromRgb(kInkC));
    return picture;
}

void setGroup(CharRecord &r, int group, const QList<QPoint> &points)
{
    for (qsizetype i = 0; i < points.size(); ++i)
        r.setSeed(int(i), group, qint16(points[i].x()), qint16(points[i].y()));
}

QRgb at(const QImage &strip, int x, int y)
{
    return strip.pixel(x, y);
}

} // namespace

class TestStripColouring : public QObject {
    Q_OBJECT
private slots:
    void seedPixelIsTheNearestPixel_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixel");
        QTest::newRow("7") << 7 << 0;
        QTest::newRow("8") << 8 << 1;
        QTest::newRow("450") << 450 << 30;
        QTest::newRow("1612") << 1612 << 107;
        QTest::newRow("1613") << 1613 << 108;
    }
    void seedPixelIsTheNearestPixel()
    {
        QFETCH(int, twips);
        QFETCH(int, pixel);
        QCOMPARE(seedPixel(twips), pixel);
    }

    // Copy 1 with group 0 = (300, 450), (900, 450) and group 1 = (1200, 600):
    // grey at (128, 30) and (168, 30), green at (188, 40).
    void workedExample()
    {
        CharRecord r;
        setGroup(r, 0, {{300, 450}, {900, 450}});
        setGroup(r, 1, {{1200, 600}});
        const QImage strip = paintComponentStrip(squaresPicture(), r, 2);
        QCOMPARE(at(strip, 20, 30), kCurrentRootColour); // copy 0: group 0 green
        QCOMPARE(at(strip, 60, 30), kCurrentRootColour);
        QCOMPARE(at(strip, 80, 40), kInkB);              // group 1 not visited in copy 0
        QCOMPARE(at(strip, 128, 30), kEarlierRootColour);
        QCOMPARE(at(strip, 168, 30), kEarlierRootColour);
        QCOMPARE(at(strip, 188, 40), kCurrentRootColour);
        QCOMPARE(at(strip, 148, 60), kInkC);             // no seed: the picture's own ink
        QCOMPARE(at(strip, 230, 30), 0xFFFFFFFFu);       // no third copy
    }

    void copyOutsideZeroToThreeDrawsNothing_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
    }
    void copyOutsideZeroToThreeDrawsNothing()
    {
        QFETCH(int, k);
        CharRecord r;
        for (int g = 0; g < kSeedGroups; ++g)
            setGroup(r, g, {{300, 450}});
        QImage strip(kStripWidth, kStripHeight, QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter(&strip).drawImage(0, 0, squaresPicture());
        const QImage before = strip;
        colourCopy(strip, r, k);
        QCOMPARE(strip, before);
    }

    void emptyGroupIsSkippedAndTheNextVisited()
    {
        CharRecord r;
        setGroup(r, 1, {{300, 450}});
        setGroup(r, 2, {{1200, 600}});
        const QImage strip = paintComponentStrip(squaresPicture(), r, 3);
        QCOMPARE(at(strip, 216 + 20, 30), kEarlierRootColour); // group 1 grey
        QCOMPARE(at(strip, 216 + 60, 30), kInkA);              // a separate square, no seed
        QCOMPARE(at(strip, 216 + 80, 40), kCurrentRootColour); // group 2 green
        QCOMPARE(at(strip, 108 + 20, 30), kCurrentRootColour); // copy 1: group 1 green
        QCOMPARE(at(strip, 108 + 80, 40), kInkB);              // copy 1 never reads group 2
        QCOMPARE(at(strip, 20, 30), kInkA);                    // copy 0: its empty group 0 paints nothing
    }

    void aPointWithAZeroCoordinateEndsItsGroup()
    {
        CharRecord r;
        setGroup(r, 0, {{300, 450}, {900, 0}, {1200, 600}});
        const QImage strip = paintComponentStrip(squaresPicture(), r, 1);
        QCOMPARE(at(strip, 20, 30), kCurrentRootColour);
        QCOMPARE(at(strip, 80, 40), kInkB);
    }

    void nineSeedsMakeNineFills()
    {
        QImage picture(108, 107, QImage::Format_RGB32);
        picture.fill(Qt::white);
        CharRecord r;
        QList<QPoint> seeds;
        for (int i = 0; i < kSeedPoints; ++i) {
            picture.setPixel(10 * i + 5, 50, kInkA);
            seeds << QPoint(15 * (10 * i + 5) + 7, 15 * 50 + 7);
        }
        setGroup(r, 0, seeds);
        const QImage strip = paintComponentStrip(picture, r, 1);
        for (int i = 0; i < kSeedPoints; ++i)
            QCOMPARE(at(strip, 10 * i + 5, 50), kCurrentRootColour);
    }

    void highlightedSeedInAnEarlierGreyAreaTurnsItGreen()
    {
        CharRecord r;
        setGroup(r, 0, {{300, 450}});
        setGroup(r, 1, {{307, 457}}); // the same square
        const QImage strip = paintComponentStrip(squaresPicture(), r, 2);
        QCOMPARE(at(strip, 128, 30), kCurrentRootColour);
        QCOMPARE(at(strip, 168, 30), kInkA); // the other square of ink A had no seed
    }

    void fillFollowsExactlyOneColourFourConnected()
    {
        QImage image(5, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(1, 1, kInkA);
        image.setPixel(2, 1, kInkA);
        image.setPixel(3, 2, kInkA);  // touches only at a corner
        image.setPixel(1, 2, kInkB);  // one unit off
        floodFill(image, 1, 1, kCurrentRootColour);
        QCOMPARE(image.pixel(2, 1), kCurrentRootColour);
        QCOMPARE(image.pixel(3, 2), kInkA);
        QCOMPARE(image.pixel(1, 2), kInkB);
        QCOMPARE(image.pixel(0, 0), 0xFFFFFFFFu);
    }

    void fillOutsideTheImageChangesNothing_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::newRow("left") << QPoint(-1, 2);
        QTest::newRow("above") << QPoint(2, -1);
        QTest::newRow("right") << QPoint(5, 2);
        QTest::newRow("below") << QPoint(2, 5);
    }
    void fillOutsideTheImageChangesNothing()
    {
        QFETCH(QPoint, seed);
        QImage image(5, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QImage before = image;
        floodFill(image, seed.x(), seed.y(), kCurrentRootColour);
        QCOMPARE(image, before);
    }
};

QTEST_MAIN(TestStripColouring)
#include "tst_stripcolouring.moc"
