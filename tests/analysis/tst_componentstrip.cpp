// Painting the component strip over the fixture data, and loading glyph
// pictures from a store that may be missing or damaged.
#include "FixtureData.h"
#include "analysis/ComponentStrip.h"
#include "glyph/ComponentColouring.h"

#include <QFile>
#include <QTest>

using namespace zu;
using zu::test::FixtureData;

namespace {

// Opaque white as QImage::pixel returns it; every area the painter clears must read exactly this
// value.
constexpr QRgb kWhite = 0xffffffffu;

// The colour of bar g in copy k of the strip.
QRgb bar(const QImage &strip, int k, int g)
{
    // Copies sit 108 pixels apart, four across the 432-pixel strip, so bar g of copy k is read at
    // the fixture's bar centre moved right by 108 × k; copy 1's bar 1 is at barCentre(1) + (108,
    // 0).
    return strip.pixel(FixtureData::barCentre(g) + QPoint(108 * k, 0));
}

bool isWhite(const QImage &image, const QRect &area)
{
    // The bounds are inclusive, since QRect's right and bottom name the last column and row; one
    // pixel that is not white fails the check.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != kWhite)
                return false;
    return true;
}

QImage dirtyStrip()
{
    QImage strip = BlankStrip();
    // Red, so a test can tell that painting cleared the old content rather than only drawing over
    // it.
    strip.fill(qRgb(255, 0, 0));
    return strip;
}

} // namespace

class ComponentStripTest : public QObject {
    Q_OBJECT
    FixtureData fixture;

private slots:
    void initTestCase() { QVERIFY(fixture.ok()); }

    void blankStrip()
    {
        const QImage strip = BlankStrip();
        QCOMPARE(strip.size(), QSize(432, 107));
        QCOMPARE(strip.format(), QImage::Format_RGB32);
        QVERIFY(isWhite(strip, strip.rect()));
    }

    void twoCopiesForTwoMarks()
    {
        const CharacterAnalysis a = AnalyseCharacter(fixture.data(), "甲");
        QImage strip = dirtyStrip();
        // 甲 gives two marks, so two copies are painted, each highlighting the next root in turn.
        QVERIFY(PaintComponentStrip(strip, fixture.data(), a));
        // Copy 0: root 0 green, the rest as drawn.
        QCOMPARE(bar(strip, 0, 0), kHighlightColour);
        QCOMPARE(bar(strip, 0, 1), FixtureData::kInk);
        QCOMPARE(bar(strip, 0, 2), FixtureData::kInk);
        // Copy 1 at x = 108: root 0 grey, root 1 green.
        QCOMPARE(bar(strip, 1, 0), kEarlierRootColour);
        QCOMPARE(bar(strip, 1, 1), kHighlightColour);
        QCOMPARE(bar(strip, 1, 2), FixtureData::kInk);
        // Nothing beyond the two copies, and the old content is gone.
        QVERIFY(isWhite(strip, QRect(216, 0, 216, 107)));
        QCOMPARE(strip.pixel(0, 0), kWhite);
    }

    void copiesFollowTheMarkCount_data()
    {
        QTest::addColumn<int>("copies");
        // Rows run from no copies to five. The checks below look only at the four slots the strip
        // holds, so rows 4 and 5 both expect all four slots painted.
        for (int n = 0; n <= 5; ++n)
            QTest::addRow("%d", n) << n;
    }
    void copiesFollowTheMarkCount()
    {
        QFETCH(int, copies);
        QImage strip = BlankStrip();
        PaintCopies(strip, FixtureData::glyph(), copies, fixture.data().files.charRecords[0]);
        for (int k = 0; k < 4; ++k) {
            for (int g = 0; g < 4; ++g) {
                QRgb expected = kWhite;
                if (k < copies)
                    expected = g < k ? kEarlierRootColour : g == k ? kHighlightColour : FixtureData::kInk;
                QCOMPARE(bar(strip, k, g), expected);
            }
        }
    }

    void noMarksClearsTheStrip()
    {
        const CharacterAnalysis a = AnalyseCharacter(fixture.data(), "辛");
        QVERIFY(a.marks.empty());
        QImage strip = dirtyStrip();
        QVERIFY(PaintComponentStrip(strip, fixture.data(), a));
        QVERIFY(isWhite(strip, strip.rect()));
    }

    void missingGlyphKeepsMarksAndEmptiesTheStrip()
    {
        const CharacterAnalysis a = AnalyseCharacter(fixture.data(), "庚");
        QCOMPARE(a.marks.size(), size_t(1));
        // The mark for 庚 survives although its glyph record is empty. Painting still reports
        // failure and clears the strip.
        QCOMPARE(a.marks[0].cell, 23);
        QImage strip = dirtyStrip();
        QVERIFY(!PaintComponentStrip(strip, fixture.data(), a));
        QVERIFY(isWhite(strip, strip.rect()));
    }

    void unknownCharacterClearsTheStrip()
    {
        const CharacterAnalysis a = AnalyseCharacter(fixture.data(), "國");
        QImage strip = dirtyStrip();
        QVERIFY(!PaintComponentStrip(strip, fixture.data(), a));
        QVERIFY(isWhite(strip, strip.rect()));
    }

    void stripOfAnotherSizeIsReplaced()
    {
        QImage strip(10, 10, QImage::Format_ARGB32);
        // Only the new size and content are checked here; the return value is not.
        PaintComponentStrip(strip, fixture.data(), AnalyseCharacter(fixture.data(), "甲"));
        QCOMPARE(strip.size(), QSize(432, 107));
        QCOMPARE(bar(strip, 1, 1), kHighlightColour);
    }

    void glyphOfEveryListedCharacter_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<bool>("found");
        QTest::newRow("first record") << "中" << true;
        QTest::newRow("last record") << "国" << true;
        QTest::newRow("after the empty record") << "辛" << true;
        // 庚's record is listed but empty, so no picture loads, while 辛 right after it still loads.
        QTest::newRow("empty record") << "庚" << false;
        QTest::newRow("not listed") << "國" << false;
        QTest::newRow("empty text") << "" << false;
        QTest::newRow("carriage return") << "\r" << false;
        QTest::newRow("line feed") << "\n" << false;
    }
    void glyphOfEveryListedCharacter()
    {
        QFETCH(QString, c);
        QFETCH(bool, found);
        const std::optional<QImage> glyph = LoadGlyphPicture(fixture.data(), c);
        QCOMPARE(glyph.has_value(), found);
        if (found)
            QCOMPARE(glyph->convertToFormat(QImage::Format_RGB32), FixtureData::glyph());
    }

    void damagedStoresGiveNoPicture_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("offsets decrease") << 0;
        QTest::newRow("offset past the file") << 1;
        QTest::newRow("negative offset") << 2;
        QTest::newRow("record does not decode") << 3;
        QTest::newRow("store missing") << 4;
    }
    void damagedStoresGiveNoPicture()
    {
        QFETCH(int, damage);
        FixtureData damaged;
        QVERIFY(damaged.ok());
        ProgramData &d = damaged.data();
        std::vector<qint32> &offsets = d.files.glyphOffsets;
        const QString store = d.appDir + DataFileNames::glyphs;
        // Record n's bytes run from offsets[n - 1] to offsets[n]. Cases 0 to 2 each break one of
        // these bounds, case 3 spoils the bytes themselves and case 4 removes the whole store.
        const int n = d.lists.PinyinOrderIndex("甲"); // record 1
        switch (damage) {
        case 0: offsets[size_t(n)] = offsets[size_t(n - 1)] - 1; break;
        case 1: offsets[size_t(n)] = qint32(QFile(store).size() + 1); break;
        case 2: offsets[size_t(n - 1)] = -5; break;
        case 3: {
            QFile f(store);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(offsets[size_t(n - 1)]);
            f.write(QByteArray(16, 'x')); // the record's PNG signature and header
            break;
        }
        case 4: QVERIFY(QFile::remove(store)); break;
        }
        QVERIFY(!LoadGlyphPicture(d, "甲"));
        // The store exists afterwards exactly when it was not removed, so a failed load never
        // creates it.
        QVERIFY(!QFile::exists(store) == (damage == 4)); // never created

        QImage strip = dirtyStrip();
        // Painting fails on the same damage and leaves the dirty strip white rather than partly
        // drawn.
        QVERIFY(!PaintComponentStrip(strip, d, AnalyseCharacter(d, "甲")));
        QVERIFY(isWhite(strip, strip.rect()));
    }
};

QTEST_MAIN(ComponentStripTest)
#include "tst_componentstrip.moc"
