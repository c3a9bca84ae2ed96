/*
 * Keeps a single clock, m_time, over a timeline built from the plan and the pace, and frame()
 * derives everything shown from that clock. moveTo turns each jump of the clock into events by
 * comparing the frame before with the frame after. Playing, stepping and changing pace all work by
 * moving the clock.
 */
#include "writing/WritingPlayer.h"

#include <algorithm>

namespace zu {
namespace {

// Two times this close are the same stop.
constexpr double kSameTime = 1e-6;

} // namespace

// m_timeline is built from m_plan, which is declared, and so initialised, before it.
WritingPlayer::WritingPlayer(WritingPlan plan, WritingPace pace)
    : m_plan(std::move(plan)), m_pace(pace), m_timeline(writingTimeline(m_plan, pace))
{
}

QString WritingPlayer::code() const
{
    const WritingFrame f = frame();
    QString code = m_plan.codeAfter(f.strokesDone);
    if (f.identification)
        code += m_plan.glyph.identificationKey;
    return code;
}

QList<int> WritingPlayer::rootsRead() const
{
    return m_plan.rootsAfter(frame().strokesDone);
}

void WritingPlayer::setPace(WritingPace pace)
{
    if (pace == m_pace)
        return;
    // Places the clock at the same point in the new timeline; e.g. halfway through a stroke timed
    // 1000..1600 ms moves to 2600 when the new pace times it 2000..3200. Between strokes the clock
    // goes to the end of the last finished stroke, and before any stroke it goes to 0.
    const WritingFrame f = frame();
    const WritingTimeline next = writingTimeline(m_plan, pace);
    double time = 0;
    if (f.finished) {
        time = next.total;
    } else if (f.identification) {
        time = next.identificationStart + f.flash * (next.identificationEnd - next.identificationStart);
    } else if (f.current >= 0) {
        const StrokeTiming &s = next.strokes[f.current];
        time = s.start + f.progress * (s.end - s.start);
    } else if (f.strokesDone > 0) {
        time = next.strokes[f.strokesDone - 1].end;
    }
    m_pace = pace;
    m_timeline = next;
    m_time = time;
}

void WritingPlayer::play()
{
    if (frame().finished)
        m_time = 0;
    m_playing = true;
}

void WritingPlayer::pause() { m_playing = false; }

void WritingPlayer::togglePlaying()
{
    if (m_playing)
        pause();
    else
        play();
}

void WritingPlayer::replay()
{
    m_time = 0;
    m_playing = true;
}

QList<WritingEvent> WritingPlayer::moveTo(double time)
{
    time = std::clamp(time, 0.0, m_timeline.total);
    QList<WritingEvent> events;
    const WritingFrame before = frame();
    const WritingFrame after = frameAt(m_timeline, time);
    // Events come only when moving forward: moving back gives an empty list, because no completion
    // falls between the larger count and the smaller one.
    for (const RootCompletion &c : m_plan.completions)
        if (c.stroke >= before.strokesDone && c.stroke < after.strokesDone)
            events << WritingEvent{WritingEvent::RootRead, c.root, c.letter};
    if (after.identification && !before.identification)
        events << WritingEvent{WritingEvent::Identification, -1, m_plan.glyph.identificationKey};
    if (after.finished && !before.finished)
        events << WritingEvent{WritingEvent::Finished, -1, {}};
    m_time = time;
    return events;
}

QList<WritingEvent> WritingPlayer::advance(double ms)
{
    if (!m_playing || ms <= 0)
        return {};
    QList<WritingEvent> events = moveTo(m_time + ms);
    if (frame().finished)
        m_playing = false;
    return events;
}

QList<double> WritingPlayer::stops() const
{
    QList<double> out;
    for (const StrokeTiming &s : m_timeline.strokes)
        out << s.end;
    out << m_timeline.total;
    return out;
}

QList<WritingEvent> WritingPlayer::stepForward()
{
    m_playing = false;
    // The stops are each stroke's end, then the timeline's total. E.g. with stops 500, 1000 and
    // 1500 and the clock at 1000, stepping forward goes to 1500 and stepping back goes to 500; at
    // the last stop, stepping forward returns nothing.
    for (double stop : stops())
        if (stop > m_time + kSameTime)
            return moveTo(stop);
    return {};
}

void WritingPlayer::stepBack()
{
    m_playing = false;
    double target = 0;
    for (double stop : stops())
        if (stop < m_time - kSameTime)
            target = stop;
    m_time = target;
}

} // namespace zu
