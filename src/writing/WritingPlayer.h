#pragma once
// The player's state: where in the writing it stands, whether it runs, at
// which pace, and what happens as it moves on (roots read, the identification
// step, the end). A widget drives it with the time that passes and the
// learner's keys, and paints its frame().
#include "writing/WritingTimeline.h"

#include <QList>

namespace zu {

struct WritingEvent {
    enum Kind { RootRead, Identification, Finished };
    Kind kind = RootRead;
    int root = -1;   // RootRead: the root
    QChar letter;    // RootRead: its code letter (null when uncoded); Identification: the key
    friend bool operator==(const WritingEvent &, const WritingEvent &) = default;
};

class WritingPlayer {
public:
    explicit WritingPlayer(WritingPlan plan, WritingPace pace = WritingPace::Normal);

    const WritingPlan &plan() const { return m_plan; }
    const WritingTimeline &timeline() const { return m_timeline; }
    WritingPace pace() const { return m_pace; }
    double time() const { return m_time; }
    bool isPlaying() const { return m_playing; }
    WritingFrame frame() const { return frameAt(m_timeline, m_time); }

    // The code written so far, the identification letter included once shown.
    QString code() const;
    // The roots read so far, in the order they were read.
    QList<int> rootsRead() const;

    // A new pace keeps the place: the same stroke, as far along.
    void setPace(WritingPace pace);
    void play();
    void pause();
    void togglePlaying();
    // Starts again from the first stroke, playing.
    void replay();

    // Moves on by ms while playing (nothing when paused); playing stops at
    // the end. Returns what happened on the way, in order.
    QList<WritingEvent> advance(double ms);
    // Pauses and moves to the end of the next stroke (or of the
    // identification step); returns what happened on the way.
    QList<WritingEvent> stepForward();
    // Pauses and moves back to the end of the previous stroke, or the start.
    void stepBack();

private:
    WritingPlan m_plan;
    WritingPace m_pace;
    WritingTimeline m_timeline;
    double m_time = 0;
    bool m_playing = false;

    QList<WritingEvent> moveTo(double time);
    QList<double> stops() const;
};

} // namespace zu
