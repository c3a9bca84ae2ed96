#pragma once
// A type-along sitting: the target text, what the learner has committed so far
// compared with it character by character, and the figures.
//
// Figures, over the characters committed so far:
//   chars/min    committed characters per minute, from the first key to the
//                last commit once the text is through, else to now
//   accuracy     the characters right the first time they were typed, among
//                the places typed at all: an error corrected later still counts
//   corrections  committed characters taken back with Backspace (回改)
//   keys/char    keys pressed (letters, Space, digits, punctuation, Backspace)
//                per character
//   backspaces   Backspace presses, whether they edited the code or took back
//                a character
//
// Punctuation of the text is typed with its key, or, when the sitting skips
// punctuation, passed over by itself: a skipped mark counts nowhere.
//
// A timed test gives the sitting a time limit: once that much time has been
// spent typing, it takes no more text and its clock stops at the limit.
//
// The time is always passed in (milliseconds of a steady clock), so that a
// test can drive it.
#include <QString>

#include <optional>
#include <vector>

namespace zu {

struct TypingFigures {
    int typed = 0;        // characters committed (and not taken back)
    int wrong = 0;        // of these, the ones that do not match
    int attempted = 0;    // places of the text that were ever typed
    int rightFirst = 0;   // of these, the ones right the first time
    int corrections = 0;  // committed characters taken back
    int keys = 0;
    int backspaces = 0;
    qint64 elapsedMs = 0;
    double charsPerMinute = 0;
    double accuracy = 1;  // rightFirst / attempted, 0..1; 1 before anything is typed
    double keysPerChar = 0;
};

// Everything needed to take a sitting up again later.
struct TypeAlongState {
    QString target;
    QString typed;
    // One letter a place of the target, how its first try went: '-' not yet
    // typed, 'r' right, 'w' wrong, 's' skipped punctuation.
    QString marks;
    int keys = 0;
    int backspaces = 0;
    int corrections = 0;
    qint64 elapsedMs = 0;
    qint64 limitMs = 0;   // 0: no time limit
    bool skipPunctuation = false;
};

class TypeAlong {
public:
    explicit TypeAlong(QString target = {}, bool skipPunctuation = false, qint64 limitMs = 0);
    // A sitting taken up again; nullopt when the state does not hang together.
    // Its clock stands until the next key.
    static std::optional<TypeAlong> resume(const TypeAlongState &state);
    TypeAlongState state(qint64 nowMs) const;

    const QString &target() const { return m_target; }
    const QString &typed() const { return m_typed; }
    int position() const { return int(m_typed.size()); }
    bool finished() const { return !m_target.isEmpty() && position() >= m_target.size(); }
    bool skipsPunctuation() const { return m_skipPunctuation; }
    qint64 limitMs() const { return m_limitMs; }
    // A timed sitting whose time is spent.
    bool timeUp(qint64 nowMs) const { return m_limitMs > 0 && elapsed(nowMs) >= m_limitMs; }
    // Nothing more can be typed: the text is through or the time is up.
    bool over(qint64 nowMs) const { return finished() || timeUp(nowMs); }
    bool started() const { return m_startMs >= 0 || m_priorMs > 0; }

    // A key that the input took (a letter, Space, a digit, a punctuation key,
    // Backspace); the first one starts the clock.
    void countKey(qint64 nowMs);
    void countBackspace(qint64 nowMs);
    // Appends committed text; characters past the end of the target, or after
    // the time is up, are dropped. Returns the positions that came out wrong.
    std::vector<int> commit(const QString &text, qint64 nowMs);
    // Takes back the last committed character (and the skipped marks after
    // it); false when there is none.
    bool takeBack();

    bool isWrong(int position) const;
    bool isSkipped(int position) const;
    // The characters of the target whose first try was wrong, each once, in
    // the order of the text.
    QString missed() const;
    TypingFigures figures(qint64 nowMs) const;

private:
    QString m_target;
    QString m_typed;
    QString m_marks;
    bool m_skipPunctuation = false;
    qint64 m_limitMs = 0;
    int m_wrong = 0;
    int m_skipped = 0;    // skipped marks among the committed places
    int m_attempted = 0;
    int m_rightFirst = 0;
    int m_corrections = 0;
    int m_keys = 0;
    int m_backspaces = 0;
    qint64 m_priorMs = 0;  // time spent before the sitting was resumed
    qint64 m_startMs = -1; // when the clock was (re)started
    qint64 m_endMs = -1;   // when the last character of the target came

    void start(qint64 nowMs);
    qint64 elapsed(qint64 nowMs) const;
    void skipMarks();
};

} // namespace zu
