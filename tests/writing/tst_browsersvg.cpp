// zuwubi --write 国 --output 国.svg played by a real browser: Debian's
// chromium, headless, shows the SVG paused at a moment mid-writing and at the
// end; each screenshot's glyph square must match the player's own frame at
// the same moment (within a tolerance for the two renderers' anti-aliasing),
// and not the other moment's frame. Skipped, saying so, without chromium.
#include "data/StrokeFile.h"
#include "writing/FramePainter.h"
#include "writing/WritingSvg.h"
#include "writing/WritingTimeline.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace zu;

namespace {

constexpr int kSide = 256; // the SVG's glyph square, in CSS pixels

// The share of pixels whose colours differ clearly (more than a faint
// anti-aliasing edge).
double differingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            differing += d > 96;
        }
    return double(differing) / (kSide * kSide);
}

QImage playerFrame(const WritingPlan &plan, const WritingTimeline &timeline, double time)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintWritingFrame(p, QRectF(0, 0, kSide, kSide), plan, frameAt(timeline, time));
    return image;
}

} // namespace

class BrowserSvgTest : public QObject {
    Q_OBJECT
private slots:
    void browserShowsWhatThePlayerShows()
    {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            QSKIP("chromium is not installed (scripts/setup.sh --checks installs it): the animated SVG is not "
                  "checked in a browser");
        QTemporaryDir dir;
        const QString svgPath = dir.filePath(QStringLiteral("国.svg"));
        QProcess write;
        write.start(QStringLiteral(ZU_BUILD_DIR "/zuwubi"), {QStringLiteral("--write"), QStringLiteral("国"),
                                                            QStringLiteral("--output"), svgPath});
        QVERIFY(write.waitForFinished(60000));
        QCOMPARE(write.exitCode(), 0);
        QFile svgFile(svgPath);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QByteArray svg = svgFile.readAll();
        svg = svg.mid(svg.indexOf("<svg")); // inlined in a page: no XML declaration

        const StrokeFile strokes = StrokeFile::load(QStringLiteral(ZU_BUILD_DIR "/"));
        const WritingPlan plan = planWriting(*strokes.character(U'国'));
        const WritingTimeline timeline = writingTimeline(plan, WritingPace::Normal);
        // Halfway along 王's second stroke, and after the identification step.
        const StrokeTiming &mid = timeline.strokes[3];
        const QList<double> moments{(mid.start + mid.end) / 2, timeline.total + 100};

        QList<QImage> shots, frames;
        for (double t : moments) {
            const QString page = dir.filePath(QStringLiteral("at%1.html").arg(qRound(t)));
            QFile html(page);
            QVERIFY(html.open(QIODevice::WriteOnly));
            html.write("<!DOCTYPE html><html><body style=\"margin:0;background:#fff\">" + svg
                       + "<script>const s = document.querySelector('svg'); s.pauseAnimations(); s.setCurrentTime("
                       + QByteArray::number(t / 1000.0, 'f', 4) + ");</script></body></html>");
            html.close();
            const QString shot = dir.filePath(QStringLiteral("at%1.png").arg(qRound(t)));
            QProcess browser;
            browser.start(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                     QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
                                     QStringLiteral("--force-device-scale-factor=1"),
                                     QStringLiteral("--window-size=%1,%2").arg(kSide).arg(kSvgHeight / 4 + 8),
                                     QStringLiteral("--screenshot=") + shot, QUrl::fromLocalFile(page).toString()});
            QVERIFY(browser.waitForFinished(120000));
            QImage image(shot);
            QVERIFY2(!image.isNull(), browser.readAllStandardError().constData());
            shots << image.copy(0, 0, kSide, kSide).convertToFormat(QImage::Format_RGB32);
            frames << playerFrame(plan, timeline, t);
            shots.last().save(dir.filePath(QStringLiteral("browser%1.png").arg(shots.size())));
        }
        for (int i = 0; i < moments.size(); ++i) {
            const double same = differingShare(shots[i], frames[i]);
            const double other = differingShare(shots[i], frames[1 - i]);
            qInfo("moment %.0f ms: %.2f%% of the pixels differ from the player's frame, %.2f%% from the other "
                  "moment's", moments[i], 100 * same, 100 * other);
            QVERIFY2(same < 0.02, qPrintable(QStringLiteral("browser and player differ at %1 ms").arg(moments[i])));
            QVERIFY(other > 4 * same + 0.01);
        }
    }
};

QTEST_MAIN(BrowserSvgTest)
#include "tst_browsersvg.moc"
