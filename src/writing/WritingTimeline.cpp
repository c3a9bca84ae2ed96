#include "writing/WritingTimeline.h"

#include <QLineF>

namespace zu {
namespace {

double paceFactor(WritingPace pace)
{
    switch (pace) {
    case WritingPace::Slow: return 2.0;
    case WritingPace::Fast: return 0.5;
    case WritingPace::Normal: break;
    }
    return 1.0;
}

// At normal pace: a stroke across the whole box takes 0.9 s on top of 0.25 s
// to set the brush down; 0.25 s between strokes, 0.4 s more after a root is
// read so that its key can be seen lighting up; the identification step 1.6 s.
constexpr double kStrokeBase = 250;
constexpr double kStrokePerBox = 900;
constexpr double kStrokeGap = 250;
constexpr double kRootPause = 400;
constexpr double kIdentificationStep = 1600;

} // namespace

double medianLength(const QList<QPointF> &median)
{
    double length = 0;
    for (qsizetype i = 1; i < median.size(); ++i)
        length += QLineF(median[i - 1], median[i]).length();
    return length;
}

WritingTimeline writingTimeline(const WritingPlan &plan, WritingPace pace)
{
    const double f = paceFactor(pace);
    WritingTimeline t;
    double now = 0;
    for (int s = 0; s < plan.strokeCount(); ++s) {
        const double length = medianLength(plan.glyph.strokes[s].median);
        const double duration = f * (kStrokeBase + kStrokePerBox * length / kStrokeBox);
        t.strokes << StrokeTiming{now, now + duration};
        now += duration + f * kStrokeGap;
        for (const RootCompletion &c : plan.completions)
            if (c.stroke == s)
                now += f * kRootPause;
    }
    if (plan.hasIdentification()) {
        t.identificationStart = now;
        now += f * kIdentificationStep;
        t.identificationEnd = now;
    }
    t.total = now;
    return t;
}

WritingFrame frameAt(const WritingTimeline &timeline, double time)
{
    WritingFrame frame;
    for (const StrokeTiming &s : timeline.strokes) {
        if (time >= s.end) {
            ++frame.strokesDone;
            continue;
        }
        if (time > s.start) {
            frame.current = frame.strokesDone;
            frame.progress = (time - s.start) / (s.end - s.start);
        }
        break;
    }
    if (timeline.identificationStart >= 0 && time >= timeline.identificationStart) {
        frame.identification = true;
        frame.flash = std::min(1.0, (time - timeline.identificationStart)
                                        / (timeline.identificationEnd - timeline.identificationStart));
    }
    frame.finished = time >= timeline.total;
    return frame;
}

} // namespace zu
