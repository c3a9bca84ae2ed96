#pragma once
// The character drill's answers: which codes count, what the answer line says,
// and how keys build the typed code.
#include <QString>
#include <QStringList>

namespace zu::practice {

struct CodeVerdict {
    bool right = false;
    QString shorter;    // a shorter code than the one typed, when right and one exists
    QString answerLine; // "天 gd gdi · 可简打 gd"
};

// Any of codes (shortest first, as CodesShortestFirst gives them) counts.
CodeVerdict CheckCode(const QString &character, const QString &typed, const QStringList &codes);

// The keys of one answer: letters a-z build the code (upper case taken as
// lower), four letters submit it, Space submits a shorter one, Backspace takes
// the last letter back, Escape clears a half-typed code and, with none, skips
// the item (a miss).
class CodeEntry {
public:
    enum class Result { Ignored, Edited, Submitted, Skipped };

    Result key(int qtKey, const QString &text);
    QString typed() const { return m_typed; }
    int keys() const { return m_keys; }           // keys pressed for this answer
    int backspaces() const { return m_backspaces; }
    // Ready for the next item (keeps nothing of the last answer).
    void clear();

    static constexpr int kMaxLength = 4;

private:
    QString m_typed;
    int m_keys = 0;
    int m_backspaces = 0;
};

} // namespace zu::practice
