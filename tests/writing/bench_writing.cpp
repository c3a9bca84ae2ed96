// How long the player takes for its two steps, over every character of the
// compiled strokes.dat:
//   load    one character's strokes decoded from the loaded file
//   frame   one frame painted at 2× (a 300-pixel square shown at 600 device
//           pixels), halfway through the writing: strokes drawn, one being swept
// Each character is timed kRounds times and keeps its fastest round, which
// keeps other programs' load on the machine out of the figures. Also prints how
// long reading the file takes.
//
//   writing_bench [folder-of-strokes.dat]   (default: the build folder)
#include "data/StrokeFile.h"
#include "writing/FramePainter.h"
#include "writing/WritingTimeline.h"

#include <QElapsedTimer>
#include <QGuiApplication>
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
    QGuiApplication app(argc, argv);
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
    return 0;
}
