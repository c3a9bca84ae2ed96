#pragma once
// When each stroke of a writing plan is drawn, at a learner's pace, and what
// the picture shows at any moment. The player, its widget and the SVG export
// all take their times from here, so they show the same frame at the same
// moment. Times are in milliseconds from the start.
#include "writing/WritingPlan.h"

#include <QList>

namespace zu {

enum class WritingPace { Slow, Normal, Fast };

struct StrokeTiming {
    double start = 0;
    double end = 0;
};

struct WritingTimeline {
    QList<StrokeTiming> strokes;
    double identificationStart = -1; // -1 when the code has no identification step
    double identificationEnd = -1;
    double total = 0;
};

// A brush's time along a stroke grows with the stroke's length; a pause
// follows every stroke, a longer one when a root has just been read.
WritingTimeline writingTimeline(const WritingPlan &plan, WritingPace pace);

// One moment of the writing.
struct WritingFrame {
    int strokesDone = 0;   // strokes drawn whole
    int current = -1;      // the stroke being drawn, -1 between strokes
    double progress = 0;   // how far along the current stroke, 0..1
    bool identification = false; // the identification step is on show
    double flash = 0;      // within that step, 0..1
    bool finished = false;
};

WritingFrame frameAt(const WritingTimeline &timeline, double time);

// The length of a median line, in glyph units.
double medianLength(const QList<QPointF> &median);

} // namespace zu
