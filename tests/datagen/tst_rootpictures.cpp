// The keyboard picture and the root sheet: every key line ends inside its key,
// the zone numbers, the sheet's grid and grey levels, ink in every cell of the
// chart.
#include "decompose/RootChart.h"
#include "glyphs/ChartRoots.h"
#include "glyphs/KeyboardPicture.h"
#include "glyphs/RootSheet.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using namespace zu::datagen;

namespace {

// Where the window ends a key line, in window twips: (KeyX + 240, KeyY).
struct KeyPosition {
    // The letter on the key, in lower case.
    char key;
    // The window's key coordinates in twips; the line end lies 240 twips to the right of this x.
    int keyX;
    int keyY;
};
// Covers all 26 letters, z included, in keyboard row order. The pictures are checked against this
// table.
constexpr KeyPosition kKeyPositions[] = {
    {'q', 800, 5100},  {'w', 1760, 5100}, {'e', 2720, 5100}, {'r', 3680, 5100}, {'t', 4640, 5100},
    {'y', 5600, 5100}, {'u', 6560, 5100}, {'i', 7520, 5100}, {'o', 8480, 5100}, {'p', 9440, 5100},
    {'a', 1100, 6150}, {'s', 2100, 6150}, {'d', 3100, 6150}, {'f', 4100, 6150}, {'g', 5100, 6150},
    {'h', 6100, 6150}, {'j', 7100, 6150}, {'k', 8100, 6150}, {'l', 9100, 6150}, {'z', 1600, 7200},
    {'x', 2600, 7200}, {'c', 3600, 7200}, {'v', 4600, 7200}, {'b', 5600, 7200}, {'n', 6600, 7200},
    {'m', 7600, 7200},
};

// The picture is shown 1:1 at 15 twips a pixel from (435, 4560) twips.
QPointF linePointInPicture(const KeyPosition &k)
{
    // Example for q at (800, 5100): x = (800 + 240 - 435) / 15 ≈ 40.33 and y = (5100 - 4560) / 15
    // = 36 pixels.
    return QPointF((k.keyX + 240 - 435) / 15.0, (k.keyY - 4560) / 15.0);
}

KeyRoots sampleRoots()
{
    KeyRoots roots;
    const QString main = QStringLiteral("工子又大月土王目水日口田山已火之金白木禾立女人纟言");
    // Row r gets character r of main as its only root, with an empty outline.
    for (int r = 0; r < kRootKeys; ++r)
        roots[size_t(r)] << RootPicture{main.mid(r, 1), {}};
    // The g row then gets three more roots, so g fills columns 0 to 3 and the others fill only
    // column 0.
    for (const char *text : {"一", "五", "戋"})
        roots[size_t(keyRow(u'g'))] << RootPicture{QString::fromUtf8(text), {}};
    return roots;
}

// The ink's extent in a cell of the sheet.
QRect inkBounds(const QImage &sheet, int row, int column)
{
    // Starts as a null rectangle and grows as the union of every pixel darker than grey 128, so it
    // stays empty when the cell has no ink.
    QRect bounds;
    for (int y = 0; y < kRootCell; ++y)
        for (int x = 0; x < kRootCell; ++x)
            if (qGray(sheet.pixel(column * kRootCell + x, row * kRootCell + y)) < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool cellIsBlank(const QImage &sheet, int row, int column)
{
    for (int y = 0; y < kRootCell; ++y)
        for (int x = 0; x < kRootCell; ++x)
            if (qGray(sheet.pixel(column * kRootCell + x, row * kRootCell + y)) != 255)
                return false;
    return true;
}

int darkPixels(const QImage &sheet, int row, int column)
{
    int n = 0;
    for (int y = 0; y < kRootCell; ++y)
        for (int x = 0; x < kRootCell; ++x)
            n += qGray(sheet.pixel(column * kRootCell + x, row * kRootCell + y)) < 100;
    return n;
}

} // namespace

class TestRootPictures : public QObject {
    Q_OBJECT
private slots:
    // One data row per entry of kKeyPositions, named by its letter.
    void keyLineEndsInsideItsKey_data()
    {
        QTest::addColumn<char>("key");
        for (const KeyPosition &k : kKeyPositions)
            QTest::newRow(QByteArray(1, k.key)) << k.key;
    }
    void keyLineEndsInsideItsKey()
    {
        QFETCH(char, key);
        // The _data rows come from the same table, so the search always finds the key and k is
        // never the end pointer.
        const KeyPosition *k = std::find_if(std::begin(kKeyPositions), std::end(kKeyPositions),
                                            [&](const KeyPosition &p) { return p.key == key; });
        const QRectF rect = keyRect(QChar::fromLatin1(key));
        const QPointF end = linePointInPicture(*k);
        // The line end must lie at least 4 pixels inside every edge of its key, not just on the
        // border.
        QVERIFY2(rect.adjusted(4, 4, -4, -4).contains(end), qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
        // The whole key must fit inside the picture.
        QVERIFY(QRectF(0, 0, kKeyboardWidth, kKeyboardHeight).contains(rect));
        // No other key holds the point.
        for (const KeyPosition &other : kKeyPositions)
            if (other.key != key)
                QVERIFY(!keyRect(QChar::fromLatin1(other.key)).contains(end));
    }

    void keysDoNotOverlap()
    {
        // Since a.key < b.key, each unordered pair is tested once and a key is never compared with
        // itself.
        for (const KeyPosition &a : kKeyPositions)
            for (const KeyPosition &b : kKeyPositions)
                if (a.key < b.key)
                    QVERIFY(!keyRect(QChar::fromLatin1(a.key)).intersects(keyRect(QChar::fromLatin1(b.key))));
    }

    void onlyLowerCaseLettersHaveKeys()
    {
        // Upper case, digits and CJK characters all give an empty rectangle.
        QVERIFY(keyRect(u'Q').isEmpty());
        QVERIFY(keyRect(u'1').isEmpty());
        QVERIFY(keyRect(u'中').isEmpty());
    }

    void zoneNumbers_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("zone");
        // The zone digit is followed by the key's place in its string. For example, g gives 11, a
        // gives 15 and x gives 55.
        QTest::newRow("1") << "gfdsa" << "1";
        QTest::newRow("2") << "hjklm" << "2";
        QTest::newRow("3") << "trewq" << "3";
        QTest::newRow("4") << "yuiop" << "4";
        QTest::newRow("5") << "nbvcx" << "5";
    }
    void zoneNumbers()
    {
        QFETCH(QString, keys);
        QFETCH(QString, zone);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(zoneNumber(keys[i]), zone + QString::number(i + 1));
        // z and an upper-case letter have no zone number.
        QVERIFY(zoneNumber(u'z').isEmpty());
        QVERIFY(zoneNumber(u'G').isEmpty());
    }

    void keyboardIsDrawnOnTheKeys()
    {
        const QImage picture = drawKeyboard(sampleRoots());
        QCOMPARE(picture.size(), QSize(kKeyboardWidth, kKeyboardHeight));
        // The background is sampled at (2, 100), a point that must lie outside every key.
        const QRgb background = picture.pixel(2, 100);
        for (const KeyPosition &k : kKeyPositions) {
            const QRectF r = keyRect(QChar::fromLatin1(k.key));
            // A key face, not the background, around the middle of its left edge …
            QVERIFY(picture.pixel(int(r.left()) + 3, int(r.center().y())) != background);
            // … and the background in the gap before it.
            QCOMPARE(picture.pixel(int(r.left()) - 2, int(r.center().y())), background);
        }
    }

    void rootSheetGrid()
    {
        const QImage sheet = drawRootSheet(sampleRoots());
        QCOMPARE(sheet.size(), QSize(180, 450));
        // colorCount() is 0 for an image without a colour table, so these bounds also require an
        // indexed image of 2 to 16 entries.
        QVERIFY(sheet.colorCount() <= 16);
        QVERIFY(sheet.colorCount() >= 2);
        for (QRgb c : sheet.colorTable())
            QVERIFY(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
        for (int row = 0; row < kRootKeys; ++row) {
            QVERIFY(darkPixels(sheet, row, 0) > 10); // every key's main root
            // In the g row, columns 1 to 3 hold roots, so the blank cells start at 4; in every
            // other row they start at 1.
            for (int column = row == keyRow(u'g') ? 4 : 1; column < kRootColumns; ++column)
                QVERIFY(cellIsBlank(sheet, row, column));
        }
        QVERIFY(darkPixels(sheet, keyRow(u'g'), 3) > 10); // 戋
        // 一 is one horizontal stroke across the middle of its cell.
        QVERIFY(darkPixels(sheet, keyRow(u'g'), 1) > 8);
    }

    // Every root of the chart shows in its cell; a root drawn from a sample's
    // strokes fills its cell, as large as the cell's margin allows.
    void chartRootsAllHoldInk()
    {
        // Draws the whole chart with outlines taken from the stroke samples under ZU_NPM_DIR.
        const KeyRoots roots = chartKeyRoots(QStringLiteral(ZU_NPM_DIR "/hanzi-writer-data"));
        const QImage sheet = drawRootSheet(roots);
        int fromStrokes = 0;
        for (const RootChartEntry &e : rootChart()) {
            const QString where = QStringLiteral("%1 at %2%3").arg(e.root, e.key).arg(e.column);
            const QRect ink = inkBounds(sheet, keyRow(e.key), e.column);
            // Width plus height of at least 6 lets a thin single stroke pass, while a cell with no
            // ink fails, since its empty bounds measure 0.
            QVERIFY2(ink.width() + ink.height() >= 6, qPrintable(where));
            // Roots without a sample character only need some ink, not the size checks below.
            if (e.sampleChar.isEmpty())
                continue;
            ++fromStrokes;
            QVERIFY2(!roots[size_t(keyRow(e.key))][e.column].outline.isEmpty(), qPrintable(where));
            // The root drawn from strokes must span the cell, less 4 pixels, in its larger
            // direction.
            QVERIFY2(qMax(ink.width(), ink.height()) >= kRootCell - 4, qPrintable(where));
            // The ink must keep at least one pixel clear of each edge of the cell.
            QVERIFY2(QRect(0, 0, kRootCell, kRootCell).adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
        }
        QVERIFY(fromStrokes > 0);
    }

    // The legend names every cell of the chart at its row and column.
    void legendNamesEveryChartCell()
    {
        const QStringList rows = rootSheetLegend(chartKeyRoots(QStringLiteral(ZU_NPM_DIR "/hanzi-writer-data")))
                                     .split(u'\n');
        // There is one line per key, and a trailing newline makes the last split part empty.
        QCOMPARE(rows.size(), kRootKeys + 1);
        QCOMPARE(rows.last(), QString());
        for (const RootChartEntry &e : rootChart())
            QCOMPARE(rows[keyRow(e.key)].split(u'\t').value(e.column), e.root);
        // The k row lists exactly these two roots, in this order.
        QCOMPARE(rows[keyRow(u'k')].split(u'\t'), QStringList({"口", "川"}));
    }

    // At scale 2 the pictures are the same drawing in twice the pixels: halved
    // again they match the 1x pictures, while the 1x picture moved by one pixel
    // does not.
    void doubleScaleKeepsTheDrawing_data()
    {
        QTest::addColumn<QImage>("plain");
        QTest::addColumn<QImage>("doubled");
        const KeyRoots roots = sampleRoots();
        QTest::newRow("keyboard") << drawKeyboard(roots) << drawKeyboard(roots, 2);
        QTest::newRow("root sheet") << drawRootSheet(roots) << drawRootSheet(roots, 2);
    }
    void doubleScaleKeepsTheDrawing()
    {
        QFETCH(QImage, plain);
        QFETCH(QImage, doubled);
        QCOMPARE(doubled.size(), plain.size() * 2);
        const auto meanDifference = [](const QImage &a, const QImage &b) {
            // Both images are turned to grayscale first, so images of different formats compare
            // pixel by pixel.
            const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
            const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
            double sum = 0;
            for (int y = 0; y < ga.height(); ++y)
                for (int x = 0; x < ga.width(); ++x)
                    sum += std::abs(int(ga.constScanLine(y)[x]) - int(gb.constScanLine(y)[x]));
            return sum / (ga.width() * ga.height());
        };
        const double halved = meanDifference(
            doubled.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), plain);
        QImage moved(plain.size(), QImage::Format_RGB32);
        // Column 0, left bare by the shift, takes the top-left colour, so the difference comes
        // only from the shift.
        moved.fill(plain.pixel(0, 0));
        QPainter(&moved).drawImage(1, 0, plain);
        const double shifted = meanDifference(moved, plain);
        qInfo("mean grey difference: halved %.2f, moved one pixel %.2f", halved, shifted);
        // The halved difference must stay under three quarters of the shift's. For example, a
        // shift difference of 4.0 allows the halved one at most 3.0.
        QVERIFY(halved < shifted * 0.75);
    }

    void rootSheetRefusesAKeyWithTooManyRoots()
    {
        KeyRoots roots = sampleRoots();
        // Row 0 gets 11 roots, and drawing it must throw rather than draw.
        roots[0] = QList<RootPicture>(11, RootPicture{QStringLiteral("工"), {}});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, drawRootSheet(roots));
    }
};

// Creates an application object, unlike the GUI-less main of the chart test.
QTEST_MAIN(TestRootPictures)
#include "tst_rootpictures.moc"
