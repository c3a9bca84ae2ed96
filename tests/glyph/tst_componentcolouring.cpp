// The fills that colour one glyph copy: which seeds, in which order and colour,
// and what they leave on a strip.
#include "glyph/ComponentColouring.h"

#include <QTest>

using namespace zu;

namespace {

using Point = std::pair<int, int>; // twips

// Point i of group g becomes seed (i, g), given in twips; groups and points not listed stay as a
// default record holds them.
CharRecord recordWith(const std::vector<std::vector<Point>> &groups)
{
    CharRecord r;
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t i = 0; i < groups[g].size(); ++i)
            r.setSeed(int(i), int(g), qint16(groups[g][i].first), qint16(groups[g][i].second));
    return r;
}

// Expected fills in strip pixels: grey for seeds of groups before the copy's own, green for the
// copy's own group.
SeedFill grey(int x, int y) { return {QPoint(x, y), kEarlierRootColour}; }
SeedFill green(int x, int y) { return {QPoint(x, y), kHighlightColour}; }

} // namespace

// QTest can carry these types in data columns and QFETCH only once they are declared as metatypes.
Q_DECLARE_METATYPE(CharRecord)
Q_DECLARE_METATYPE(std::vector<SeedFill>)

class ComponentColouringTest : public QObject {
    Q_OBJECT
private slots:
    void colours()
    {
        QCOMPARE(kHighlightColour & 0xffffffu, QRgb(0x00ff00)); // 65280 in the program's BGR order too
        // Earlier roots use a light grey whose three channels match, so it reads the same in
        // either byte order.
        QCOMPARE(kEarlierRootColour, qRgb(200, 200, 200));
    }

    void fills_data()
    {
        QTest::addColumn<CharRecord>("record");
        QTest::addColumn<int>("k");
        QTest::addColumn<std::vector<SeedFill>>("expected");

        // Seeds convert at 15 twips per pixel, so (300, 450) is pixel (20, 30), and copy k sits
        // 108 pixels further right per copy. The zero point ends group 0, so (600, 600) is never
        // used. Copy 1 therefore greys (20, 30) and (60, 30) at x 128 and 168, and greens group
        // 1's (80, 40) at 80 + 108 = 188.
        const CharRecord worked = recordWith({{{300, 450}, {900, 450}, {0, 0}, {600, 600}}, {{1200, 600}}});
        QTest::newRow("worked example, copy 1")
            << worked << 1 << std::vector{grey(128, 30), grey(168, 30), green(188, 40)};
        QTest::newRow("copy 0 visits group 0 only") << worked << 0 << std::vector{green(20, 30), green(60, 30)};
        // Fills appear only for copies 0 to 3 here; 4 and -1 give an empty list.
        QTest::newRow("copy 4 draws nothing") << worked << 4 << std::vector<SeedFill>{};
        QTest::newRow("negative copy draws nothing") << worked << -1 << std::vector<SeedFill>{};

        // Copy 2 shifts by 216: group 1's (20, 30) greys at 236, group 2's (40, 40) and (50, 10)
        // green at 256 and 266, and the empty group 0 adds nothing.
        QTest::newRow("empty group 0, copy 2")
            << recordWith({{}, {{300, 450}}, {{600, 600}, {750, 150}}}) << 2
            << std::vector{grey(236, 30), green(256, 40), green(266, 10)};

        // A point with either coordinate zero ends its group, so the later (600, 600) is skipped.
        QTest::newRow("x set but y 0 ends the group")
            << recordWith({{{300, 450}, {450, 0}, {600, 600}}, {{1200, 600}}}) << 1
            << std::vector{grey(128, 30), green(188, 40)};
        QTest::newRow("y set but x 0 ends the group")
            << recordWith({{{0, 450}, {600, 600}}}) << 0 << std::vector<SeedFill>{};
        // A coordinate below zero ends the group just as zero does.
        QTest::newRow("negative coordinate ends the group")
            << recordWith({{{-15, 450}, {600, 600}}}) << 0 << std::vector<SeedFill>{};

        // 7/15 rounds down to 0 and 8/15 up to 1, each added to copy 3's offset of 324.
        QTest::newRow("seed (7, 7) and (8, 8), copy 3")
            << recordWith({{}, {}, {}, {{7, 7}, {8, 8}}}) << 3 << std::vector{green(324, 0), green(325, 1)};
        // 1613 twips is pixel 108 (107.53 rounded), the first column of copy 1, yet it is still
        // emitted as a copy-0 fill.
        QTest::newRow("seeds are not clipped to their copy")
            << recordWith({{{1613, 15}}}) << 0 << std::vector{green(108, 1)};
        // 22/15 = 1.47 gives 1 and 23/15 = 1.53 gives 2: the nearest pixel, not truncation.
        QTest::newRow("rounding to the nearest pixel")
            << recordWith({{{22, 23}}}) << 0 << std::vector{green(1, 2)};

        std::vector<Point> nine;
        std::vector<SeedFill> nineFills;
        for (int i = 1; i <= 9; ++i) {
            nine.push_back({150 * i, 15 * i});
            nineFills.push_back(green(10 * i, i));
        }
        // Point i at (150i, 15i) maps to pixel (10i, i); all nine are used, though no zero point
        // follows them.
        QTest::newRow("nine points, no end marker") << recordWith({nine}) << 0 << nineFills;
    }
    void fills()
    {
        QFETCH(CharRecord, record);
        QFETCH(int, k);
        QFETCH(std::vector<SeedFill>, expected);
        QCOMPARE(ComponentFills(record, k), expected);
    }

    void highlightedSeedRepaintsAGreyArea()
    {
        // Roots 0 and 1 touch in the picture: one black area holds both seeds.
        // Copy 1 paints it grey from root 0's seed, then green from root 1's.
        QImage strip(432, 107, QImage::Format_RGB32);
        strip.fill(Qt::white);
        for (int y = 20; y <= 40; ++y)
            for (int x = 110; x <= 200; ++x)
                strip.setPixel(x, y, qRgb(0, 0, 0));
        // Copy 1 seeds grey at (128, 30) and green at (188, 30), both inside the one black box.
        ColourComponents(strip, recordWith({{{300, 450}}, {{1200, 450}}}), 1);
        // Green at the grey seed shows the grey fill ran first and the green one, seeded on the
        // now-grey box, repainted all of it.
        QCOMPARE(strip.pixel(128, 30), kHighlightColour);
        QCOMPARE(strip.pixel(188, 30), kHighlightColour);
        // The white background holds no seed, so no fill reaches it.
        QCOMPARE(strip.pixel(0, 0), qRgb(255, 255, 255));
    }

    void laterGroupsKeepThePicturesColours()
    {
        QImage strip(432, 107, QImage::Format_RGB32);
        strip.fill(Qt::white);
        for (int x : {20, 60, 100})
            for (int y = 25; y <= 35; ++y)
                strip.setPixel(x, y, qRgb(0, 0, 0));
        ColourComponents(strip, recordWith({{{300, 450}}, {{900, 450}}, {{1500, 450}}}), 1);
        QCOMPARE(strip.pixel(20, 30), qRgb(0, 0, 0)); // copy 1's seeds lie 108 pixels right
        // Copy 0 uses group 0 only: the bar at x 20 turns green, while the bars at 60 and 100,
        // seeded by groups 1 and 2, keep the picture's black.
        ColourComponents(strip, recordWith({{{300, 450}}, {{900, 450}}, {{1500, 450}}}), 0);
        QCOMPARE(strip.pixel(20, 30), kHighlightColour);
        QCOMPARE(strip.pixel(60, 30), qRgb(0, 0, 0));
        QCOMPARE(strip.pixel(100, 30), qRgb(0, 0, 0));
    }
};

QTEST_APPLESS_MAIN(ComponentColouringTest)
#include "tst_componentcolouring.moc"
