#pragma once
// Texts to type along: loading one (pasted, or a UTF-8, UTF-16 or GBK file), keeping
// only the characters the program knows in depth, generating one when none is
// given, and the hint for the next word.
#include "data/PhraseTable.h"

#include <QBitArray>
#include <QString>

namespace zu {

// A set of characters that can be typed along: the characters of a text, or
// every character that the phrase table codes on its own (the 6,764 and the
// thousands of GBK beyond them).
class KnownCharacters {
public:
    explicit KnownCharacters(const QString &characters);
    explicit KnownCharacters(const PhraseTable &table);
    bool contains(QChar c) const { return m_bits.testBit(c.unicode()); }

private:
    QBitArray m_bits{0x10000};
};

// What type-along does with a character of a text.
enum class TextCharClass {
    Character,   // typed by its Wubi code: one of the known characters
    Punctuation, // Chinese punctuation, typed with its key (see Punctuation.h)
    Literal,     // an ASCII letter or digit, typed as itself
    Space,       // white space: left out, not counted
    Other,       // anything else: left out and counted
};
// The one place that decides which characters of a text are typed.
TextCharClass ClassifyTextChar(QChar c, const KnownCharacters &known);
bool IsTypedTextChar(QChar c, const KnownCharacters &known);

struct PracticeText {
    QString text;      // the typed characters only (see ClassifyTextChar), in order
    int skipped = 0;   // other characters left out (white space is not counted)
    QString encoding;  // "UTF-8", "UTF-16LE", "UTF-16BE" or "GBK" for a file
    QString error;     // why nothing was loaded; empty on success
};

// Keeps the typed characters of raw text.
PracticeText FilterPracticeText(const QString &raw, const KnownCharacters &known);

// The text of a file's bytes: UTF-16 (little- or big-endian) when they begin
// with its byte-order mark; else UTF-8 (with or without a byte-order mark)
// when they are valid UTF-8, unless that reading holds no known character and
// the GBK reading does; else GBK when they are valid GBK. Bytes that are none
// of these, or hold a zero byte (a zero character in UTF-16), give an error
// and no text.
PracticeText DecodePracticeText(const QByteArray &bytes, const KnownCharacters &known);

// Reads and decodes a file; files over kMaxPracticeFileBytes are refused.
constexpr qint64 kMaxPracticeFileBytes = 64 * 1024 * 1024;
PracticeText LoadPracticeFile(const QString &path, const KnownCharacters &known);

// A practice text of about `length` characters, words drawn (deterministically
// from seed) from the dictionary's most common phrases of two to four known
// characters and from the most frequent characters.
QString GeneratePracticeText(const PhraseTable &table, int length, quint32 seed);

// The hint for the word at position `at` of text: the longest dictionary phrase
// that starts there, with its dictionary code, else the character with its
// shortest code. place is the word's 1-based place among the candidates of
// that code (the digit that picks it; 1 means Space).
struct WordHint {
    QString word;
    QString code;
    int place = 0;
    bool isEmpty() const { return word.isEmpty(); }
};
WordHint HintAt(const PhraseTable &table, const QString &text, int at);

} // namespace zu
