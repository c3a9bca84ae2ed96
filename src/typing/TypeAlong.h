#pragma once
// A type-along sitting: the target text, what the learner has committed so far
// compared with it character by character, and the figures.
//
// Figures, all over the characters committed so far:
//   chars/min   committed characters per minute, from the first key to the
//               last commit once the text is through, else to now
//   accuracy    the committed characters that match the target, as a share
//   keys/char   keys pressed (letters, Space, digits, Backspace) per character
//   backspaces  Backspace presses, whether they edited the code or took back
//               a character
#include <QString>

#include <vector>

namespace zu {

struct TypingFigures {
    int typed = 0;           // characters committed (and not taken back)
    int wrong = 0;           // of these, the ones that do not match
    int keys = 0;
    int backspaces = 0;
    qint64 elapsedMs = 0;
    double charsPerMinute = 0;
    double accuracy = 1;     // 0..1; 1 before anything is typed
    double keysPerChar = 0;
};

class TypeAlong {
public:
    explicit TypeAlong(QString target = {}) : m_target(std::move(target)) {}

    const QString &target() const { return m_target; }
    const QString &typed() const { return m_typed; }
    int position() const { return int(m_typed.size()); }
    bool finished() const { return !m_target.isEmpty() && position() >= m_target.size(); }

    // A key that the input took (a letter, Space, a digit, Backspace); the
    // first one starts the clock.
    void countKey(qint64 nowMs);
    void countBackspace(qint64 nowMs);
    // Appends committed text; characters past the end of the target are
    // dropped. Returns the positions that came out wrong.
    std::vector<int> commit(const QString &text, qint64 nowMs);
    // Takes back the last committed character; false when there is none.
    bool takeBack();

    bool isWrong(int position) const;
    TypingFigures figures(qint64 nowMs) const;

private:
    QString m_target;
    QString m_typed;
    int m_wrong = 0;
    int m_keys = 0;
    int m_backspaces = 0;
    qint64 m_startMs = -1;
    qint64 m_endMs = -1; // when the last character of the target came
};

} // namespace zu
