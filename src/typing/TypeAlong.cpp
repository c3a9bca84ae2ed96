/*
 * Keeps a type-along sitting as the committed text plus one mark per place recording how that
 * place's first try went. The figures come from counters that change as text is committed or taken
 * back. takeBack removes characters but keeps the marks, so an error corrected later still lowers
 * accuracy. The clock starts on the first key or commit, adds any time carried in by resume, and
 * is capped at the limit.
 */
#include "typing/TypeAlong.h"

#include "typing/Punctuation.h"

#include <algorithm>

namespace zu {
namespace {
// These letters are also the saved form of TypeAlongState::marks, so resume accepts exactly these
// four.
constexpr QChar kUntried = u'-';
constexpr QChar kRight = u'r';
constexpr QChar kWrong = u'w';
constexpr QChar kSkipped = u's';
} // namespace

TypeAlong::TypeAlong(QString target, bool skipPunctuation, qint64 limitMs)
    : m_target(std::move(target)), m_marks(m_target.size(), kUntried), m_skipPunctuation(skipPunctuation),
      m_limitMs(std::max<qint64>(0, limitMs))
{
    // Leading punctuation is passed at once, so a text that opens with a comma starts with
    // position() already past it.
    skipMarks();
}

std::optional<TypeAlong> TypeAlong::resume(const TypeAlongState &s)
{
    if (s.typed.size() > s.target.size() || s.marks.size() != s.target.size() || s.keys < 0 || s.backspaces < 0
        || s.corrections < 0 || s.elapsedMs < 0 || s.limitMs < 0)
        return std::nullopt;
    // The constructor has already passed leading punctuation into m_typed and m_skipped; both are
    // cleared so that the saved typed text alone rebuilds them.
    TypeAlong t(s.target, s.skipPunctuation, s.limitMs);
    t.m_typed.clear();
    t.m_skipped = 0;
    for (qsizetype i = 0; i < s.marks.size(); ++i) {
        const QChar m = s.marks[i];
        const bool typedHere = i < s.typed.size();
        if (m != kUntried && m != kRight && m != kWrong && m != kSkipped)
            return std::nullopt;
        // A place is typed only after a first try; a skipped one holds its mark.
        if (typedHere && m == kUntried)
            return std::nullopt;
        // A skip is valid only where the sitting skips punctuation and the target holds typed
        // punctuation, and a skipped place inside the typed text must hold the target's own
        // character.
        if (m == kSkipped && (!s.skipPunctuation || !isTypedPunctuation(s.target[i])
                              || (typedHere && s.typed[i] != s.target[i])))
            return std::nullopt;
        t.m_marks[i] = m;
        // Attempts are counted over all marks, also past the typed text, because a place typed and
        // then taken back keeps its first-try mark.
        t.m_attempted += m == kRight || m == kWrong;
        t.m_rightFirst += m == kRight;
        if (typedHere) {
            t.m_typed += s.typed[i];
            t.m_skipped += m == kSkipped;
            t.m_wrong += s.typed[i] != s.target[i];
        }
    }
    t.m_keys = s.keys;
    t.m_backspaces = s.backspaces;
    t.m_corrections = s.corrections;
    // With a limit, carried time is capped at it; with 0 it is taken as saved. m_startMs stays -1,
    // so the clock stands until the next key.
    t.m_priorMs = std::min(s.elapsedMs, s.limitMs > 0 ? s.limitMs : s.elapsedMs);
    t.skipMarks();
    return t;
}

TypeAlongState TypeAlong::state(qint64 nowMs) const
{
    return {m_target, m_typed, m_marks, m_keys, m_backspaces, m_corrections, elapsed(nowMs), m_limitMs,
            m_skipPunctuation};
}

void TypeAlong::start(qint64 nowMs)
{
    if (m_startMs < 0)
        m_startMs = nowMs;
}

qint64 TypeAlong::elapsed(qint64 nowMs) const
{
    qint64 ms = m_priorMs;
    if (m_startMs >= 0)
        ms += std::max<qint64>(0, (m_endMs >= 0 ? m_endMs : nowMs) - m_startMs);
    return m_limitMs > 0 ? std::min(ms, m_limitMs) : ms;
}

void TypeAlong::countKey(qint64 nowMs)
{
    start(nowMs);
    ++m_keys;
}

void TypeAlong::countBackspace(qint64 nowMs)
{
    countKey(nowMs);
    ++m_backspaces;
}

void TypeAlong::skipMarks()
{
    if (!m_skipPunctuation)
        return;
    // Each pass appends a character, so position() advances and the loop ends at the text's end or
    // at the first non-punctuation.
    while (!finished() && isTypedPunctuation(m_target[position()])) {
        m_marks[position()] = kSkipped;
        m_typed += m_target[position()];
        ++m_skipped;
    }
}

std::vector<int> TypeAlong::commit(const QString &text, qint64 nowMs)
{
    std::vector<int> wrong;
    start(nowMs);
    if (timeUp(nowMs))
        return wrong;
    // Example with skipping on: target "ab,c" and text "ax" mark place 0 right and place 1 wrong
    // (returned), then pass the comma, leaving position() at 3.
    for (QChar c : text) {
        if (finished())
            break;
        const int at = position();
        m_typed += c;
        const bool right = c == m_target[at];
        if (m_marks[at] == kUntried) {
            m_marks[at] = right ? kRight : kWrong;
            ++m_attempted;
            m_rightFirst += right;
        }
        if (!right) {
            ++m_wrong;
            wrong.push_back(at);
        }
        skipMarks();
    }
    // The end time is kept from the first completion only; takeBack clears it so that a later
    // completion sets it again.
    if (finished() && m_endMs < 0)
        m_endMs = nowMs;
    return wrong;
}

bool TypeAlong::takeBack()
{
    const auto dropSkipped = [this] {
        while (!m_typed.isEmpty() && isSkipped(position() - 1)) {
            m_typed.chop(1);
            --m_skipped;
        }
    };
    const QString before = m_typed;
    dropSkipped();
    // Only skipped punctuation lies before the end, so the removed skipped characters are put back
    // and nothing counts as taken back.
    if (m_typed.isEmpty()) {
        m_typed = before; // nothing but skipped marks: they stay passed over
        return false;
    }
    if (isWrong(position() - 1))
        --m_wrong;
    m_typed.chop(1);
    ++m_corrections;
    m_endMs = -1;
    return true;
}

bool TypeAlong::isWrong(int at) const
{
    return at >= 0 && at < position() && m_typed[at] != m_target[at];
}

bool TypeAlong::isSkipped(int at) const
{
    return at >= 0 && at < position() && m_marks[at] == kSkipped;
}

QString TypeAlong::missed() const
{
    QString out;
    for (qsizetype i = 0; i < m_marks.size(); ++i)
        if (m_marks[i] == kWrong && !out.contains(m_target[i]))
            out += m_target[i];
    return out;
}

TypingFigures TypeAlong::figures(qint64 nowMs) const
{
    TypingFigures f;
    // Skipped places are not counted as typed. Example: 30 characters in 12000 ms give 30 * 60000
    // / 12000 = 150 per minute.
    f.typed = position() - m_skipped;
    f.wrong = m_wrong;
    f.attempted = m_attempted;
    f.rightFirst = m_rightFirst;
    f.corrections = m_corrections;
    f.keys = m_keys;
    f.backspaces = m_backspaces;
    f.elapsedMs = elapsed(nowMs);
    if (f.elapsedMs > 0)
        f.charsPerMinute = f.typed * 60000.0 / double(f.elapsedMs);
    if (f.attempted > 0)
        f.accuracy = double(f.rightFirst) / f.attempted;
    if (f.typed > 0)
        f.keysPerChar = double(f.keys) / f.typed;
    return f;
}

} // namespace zu
