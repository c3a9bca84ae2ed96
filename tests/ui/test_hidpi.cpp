// The window on a scaled screen (run with QT_SCALE_FACTOR 2, 1.5 and 1): the
// keyboard picture, the root pictures and the tab pictures carry the screen's
// pixels, so a key letter's edge is as narrow in screen pixels as it is in the
// 1x picture, and every control keeps its size in window pixels.
#include "WindowFixture.h"
#include "analysis/KeyPositions.h"
#include "analysis/RootMarks.h"
#include "practice/DrillItems.h"
#include "ui/Pictures.h"
#include "ui/practice/ExplainView.h"
#include "ui/practice/PracticePanel.h"
#include "ui/practice/PracticeWindow.h"

#include <QTest>

#include <cmath>

using namespace zu;

namespace {

// The mean width, in pixels, of the grey ramps between the light and the dark
// of box, along its rows: from the last light pixel to the first dark one.
// Light and dark are the top and bottom fifths of the box's grey range.
double meanEdgeWidth(const QImage &picture, const QRect &box)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int lo = 255, hi = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            lo = qMin(lo, int(grey.constScanLine(y)[x]));
            hi = qMax(hi, int(grey.constScanLine(y)[x]));
        }
    const int dark = lo + (hi - lo) / 5, light = hi - (hi - lo) / 5;
    int edges = 0, total = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int lastEnd = -1; // position of the last light or dark pixel
        int lastKind = 0; // +1 light, -1 dark
        for (int x = box.left(); x <= box.right(); ++x) {
            const int g = grey.constScanLine(y)[x];
            const int kind = g >= light ? 1 : g <= dark ? -1 : 0;
            if (kind == 0)
                continue;
            if (lastKind != 0 && kind != lastKind) {
                ++edges;
                total += x - lastEnd;
            }
            lastKind = kind;
            lastEnd = x;
        }
    }
    return edges ? double(total) / edges : -1;
}

// The box of a key's letter in the keyboard picture, in its 1x pixels: the
// upper right corner of the key, above the zone number.
QRectF letterBox(QChar key)
{
    const QPointF centre = QPointF(KeyLineEnd(QString(key)) - kKeyboardOrigin) / 15.0;
    return QRectF(centre.x() + 5, centre.y() - 32, 24, 17);
}

QRect scaled(const QRectF &box, qreal ratio)
{
    return QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
}

const QString kLetters = QStringLiteral("tlhefi");

// The mean letter edge width over kLetters in a picture drawn at ratio.
double letterEdgeWidth(const QImage &picture, qreal ratio)
{
    double sum = 0;
    for (QChar key : kLetters)
        sum += meanEdgeWidth(picture, scaled(letterBox(key), ratio));
    return sum / kLetters.size();
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
    zu::test::WindowFixture fixture;
    std::unique_ptr<MainWindow> window;
    qreal ratio = 1;

private slots:
    void initTestCase()
    {
        window = fixture.start();
        ratio = window->devicePixelRatioF();
        const double asked = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        QCOMPARE(ratio, asked); // the test runs at the ratio it was started for
        qInfo("device pixel ratio %g", ratio);
    }

    void keyLettersAsSharpAsAt1x()
    {
        const QImage plain(QStringLiteral(":/pictures/keyboard.png"));
        QVERIFY(!plain.isNull());
        const double at1x = letterEdgeWidth(plain, 1);

        const QPixmap shown = window->Image2->grab();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), (QSizeF(plain.size()) * ratio).toSize());
        const double onScreen = letterEdgeWidth(shown.toImage(), ratio);

        // The 1x picture merely scaled up, as a scaled screen shows a bitmap:
        // its edges widen with the ratio.
        const QImage blurred = plain.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double scaledUp = letterEdgeWidth(blurred, ratio);
        qInfo("letter edge width: 1x picture %.2f px, window at %g %.2f px, 1x scaled up %.2f px", at1x, ratio,
              onScreen, scaledUp);
        QVERIFY(at1x > 0 && onScreen > 0);
        QVERIFY2(onScreen <= at1x * 1.25, "the keyboard letters are blurred");
        if (ratio >= 1.5)
            QVERIFY2(scaledUp > at1x * 1.4, "the measure does not tell a scaled-up picture from a sharp one");
    }

    void rootPicturesAsSharpAsAt1x()
    {
        const QImage plainSheet(QStringLiteral(":/pictures/rootsheet.png"));
        QCOMPARE(window->PictureClip2.devicePixelRatio(), ratio);
        QCOMPARE(window->PictureClip2.deviceIndependentSize(), QSizeF(plainSheet.size()));
        double at1x = 0, onScreen = 0;
        const int cells[] = {0, 10 * ('k' - 'a'), 10 * ('l' - 'a'), 10 * ('y' - 'a') + 2};
        for (int cell : cells) {
            const QImage picture = RootPicture(window->PictureClip2, cell);
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(kRootCellSize, kRootCellSize));
            at1x += meanEdgeWidth(RootPicture(plainSheet, cell), QRect(0, 0, kRootCellSize, kRootCellSize));
            onScreen += meanEdgeWidth(picture, picture.rect());
        }
        qInfo("root edge width: 1x %.2f px, at %g %.2f px", at1x / 4, ratio, onScreen / 4);
        QVERIFY(onScreen <= at1x * 1.25);
    }

    // The practice window's root set is the chart's at every ratio: the
    // cells the 1x root sheet inks, never read from the screen's picture.
    void practiceRootSetAsAt1x()
    {
        window->OpenPractice();
        PracticeWindow *practice = window->practiceWindow;
        QStringList shown, at1x;
        for (const practice::RootCell &c : practice->panel()->context().rootCells)
            shown << c.id();
        for (const practice::RootCell &c :
             practice::RootCells(QImage(QStringLiteral(":/pictures/rootsheet.png")), kRootCellSize, kRootSheetColumns))
            at1x << c.id();
        QVERIFY(at1x.size() > 150);
        QCOMPARE(shown, at1x);
        // Its keyboard is drawn for the screen's pixels, as the main window's.
        QCOMPARE(practice->explain()->keyboard()->grab().devicePixelRatio(), ratio);
        QCOMPARE(practice->explain()->keyboard()->size(), window->Image2->size());
        practice->close();
    }

    void tabPicturesCarryTheScreensPixels()
    {
        for (const QPixmap &tab : window->Image3) {
            QCOMPARE(tab.devicePixelRatio(), ratio);
            QCOMPARE(tab.deviceIndependentSize(), QSizeF(kTabPictureWidth, kTabPictureHeight));
        }
        // Drawn, not scaled: at twice the pixels the frame line under the
        // unselected tab is two pixels of one colour, with no blur beside it.
        const QImage tab = window->Image3[0].toImage();
        const QImage plain = TabPicture(0, 1).toImage();
        const int x = qRound(130 * ratio);
        const QRgb frame = plain.pixel(130, kTabPictureHeight - 1);
        QCOMPARE(tab.pixel(x, tab.height() - 1), frame);
    }

    void layoutKeepsItsProportions()
    {
        // Every control keeps its place in window pixels.
        QCOMPARE(window->Image2->geometry(), QRect(29, 304, 653, 212));
        QCOMPARE(window->Image1->geometry(), QRect(28, 18, 174, 28));
    }
};

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
