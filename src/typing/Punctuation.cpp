/*
 * Maps ASCII keys to full-width Chinese marks through one table. punctuationKey looks up the
 * reverse direction for classifying text. punctuationFor reads the due text to choose between the
 * opening and closing quote and between one or two dashes or ellipses. directText adds ASCII
 * letters and digits typed as themselves.
 */
#include "typing/Punctuation.h"

#include <array>

namespace zu {
namespace {

struct Mark {
    char key;
    char16_t mark;
    char16_t closing; // the second mark of a pair the key alternates; 0 when none
};

constexpr std::array kMarks = {
    Mark{',', u'，', 0},      Mark{'.', u'。', 0},      Mark{'\\', u'、', 0},     Mark{';', u'；', 0},
    Mark{':', u'：', 0},      Mark{'?', u'？', 0},      Mark{'!', u'！', 0},      Mark{'"', u'“', u'”'},
    Mark{'\'', u'‘', u'’'},   Mark{'(', u'（', 0},      Mark{')', u'）', 0},      Mark{'<', u'《', 0},
    Mark{'>', u'》', 0},      Mark{'_', u'—', 0},       Mark{'^', u'…', 0},
};

// Scans the table in order, so the first entry with the key wins; null when the key types no mark.
const Mark *byKey(QChar key)
{
    for (const Mark &m : kMarks)
        if (key == QLatin1Char(m.key))
            return &m;
    return nullptr;
}

// These two marks are typed doubled unless the text has a single one.
bool comesInPairs(char16_t mark) { return mark == u'—' || mark == u'…'; }

} // namespace

bool isTypedPunctuation(QChar c)
{
    return !punctuationKey(c).isNull();
}

QChar punctuationKey(QChar c)
{
    for (const Mark &m : kMarks)
        if (c == QChar(m.mark) || (m.closing && c == QChar(m.closing)))
            return QLatin1Char(m.key);
    return {};
}

QString punctuationFor(QChar key, QStringView due)
{
    const Mark *m = byKey(key);
    if (!m)
        return {};
    const QChar next = due.isEmpty() ? QChar() : due.front();
    if (m->closing)
        return QString(next == QChar(m->closing) ? QChar(m->closing) : QChar(m->mark));
    if (comesInPairs(m->mark)) {
        // For example, due "…a" gives one mark, while due "……" or "a" gives two.
        const bool single = next == QChar(m->mark) && (due.size() < 2 || due[1] != QChar(m->mark));
        return QString(single ? 1 : 2, QChar(m->mark));
    }
    return QString(QChar(m->mark));
}

QString directText(QChar key, QStringView due, bool codeUnderWay)
{
    const QString mark = punctuationFor(key, due);
    if (!mark.isEmpty())
        return mark;
    const auto asciiLetterOrDigit = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
    // The key need not equal the due character, only both must be ASCII letters or digits; a wrong
    // one is then typed and shown as wrong.
    if (!codeUnderWay && !due.isEmpty() && asciiLetterOrDigit(due.front()) && asciiLetterOrDigit(key))
        return QString(key);
    return {};
}

} // namespace zu
