// How long the player takes for its two steps, over every character of the
// compiled strokes.dat:
//   load    one character's strokes decoded from the loaded file
//   frame   one frame painted at 2× (a 300-pixel square shown at 600 device
//           pixels), halfway through the writing: strokes drawn, one being swept
// Each character is timed kRounds times and keeps its fastest round, which
// keeps other programs' load on the machine out of the figures. Also prints how
// long reading the file takes, and how evenly the player widget paints while
// it writes 国 at the normal pace (frames painted, the gaps between them).
//
//   writing_bench [folder-of-strokes.dat]   (default: the build folder)
#include "data/StrokeFile.h"
#include "ui/writing/WritingPlayerWidget.h"
#include "writing/FramePainter.h"
#include "writing/WritingTimeline.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

using namespace zu;

namespace {

constexpr int kRounds = 3;
volatile qsizetype g_sink = 0;

void report(QTextStream &out, const char *what, QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    out << what << ": " << ns.size() << " characters, median " << ns.at(ns.size() / 2) / 1000.0 << " µs, 90% "
        << ns.at(ns.size() * 9 / 10) / 1000.0 << " µs, slowest " << ns.last() / 1000.0 << " µs\n";
}

// The moments the widget's picture is painted, while it plays.
class PaintClock : public QObject {
public:
    QElapsedTimer clock;
    QList<qint64> paints; // µs
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (paints.isEmpty() || clock.nsecsElapsed() / 1000 - paints.last() > 1000))
            paints << clock.nsecsElapsed() / 1000;
        return false;
    }
};

void reportPlaying(QTextStream &out, const CharacterStrokes &strokes)
{
    WritingPlayerWidget widget;
    widget.resize(560, 420);
    PaintClock paints;
    for (QWidget *child : widget.findChildren<QWidget *>())
        child->installEventFilter(&paints);
    widget.show();
    paints.clock.start();
    widget.setCharacter(strokes);
    while (widget.player()->isPlaying())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QList<qint64> gaps;
    for (qsizetype i = 1; i < paints.paints.size(); ++i)
        gaps << paints.paints[i] - paints.paints[i - 1];
    std::sort(gaps.begin(), gaps.end());
    const double seconds = paints.paints.last() / 1e6;
    out << "playing: " << paints.paints.size() << " frames in " << seconds << " s (" << paints.paints.size() / seconds
        << " a second); gaps median " << gaps.at(gaps.size() / 2) / 1000.0 << " ms, longest " << gaps.last() / 1000.0
        << " ms, " << std::count_if(gaps.begin(), gaps.end(), [](qint64 g) { return g > 25000; })
        << " longer than 25 ms\n";
}

template <typename F>
qint64 fastest(F &&call)
{
    QElapsedTimer clock;
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        clock.start();
        call();
        best = std::min(best, clock.nsecsElapsed());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString dir = app.arguments().size() > 1 ? app.arguments().at(1) + '/' : QStringLiteral(ZU_BUILD_DIR "/");

    QElapsedTimer load;
    load.start();
    const StrokeFile file = StrokeFile::load(dir);
    out << "reading " << StrokeFile::fileName << ": " << load.elapsed() << " ms, " << file.size() << " characters\n";
    if (file.problem())
        return 1;

    QList<char32_t> characters;
    for (char32_t c = 0x2E80; c < 0xFFFF; ++c)
        if (file.contains(c))
            characters << c;
    QList<qint64> loads, frames;
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (char32_t c : characters) {
        loads << fastest([&] { g_sink = g_sink + file.character(c)->strokes.size(); });
        const WritingPlan plan = planWriting(*file.character(c));
        const WritingTimeline timeline = writingTimeline(plan, WritingPace::Normal);
        const StrokeTiming &half = timeline.strokes[plan.strokeCount() / 2];
        const WritingFrame frame = frameAt(timeline, (half.start + half.end) / 2);
        frames << fastest([&] {
            QPainter p(&image);
            paintWritingFrame(p, QRectF(0, 0, 300, 300), plan, frame);
        });
    }
    report(out, "load ", loads);
    report(out, "frame", frames);
    out.flush();
    reportPlaying(out, *file.character(U'国'));
    return 0;
}
