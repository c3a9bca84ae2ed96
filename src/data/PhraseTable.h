#pragma once
// The phrase table: every entry of the Wubi 86 dictionary (single characters and
// phrases) with its code, in the order an input method lists candidates, and
// the 6,764 characters most frequent first. It is the data file phrases.dat
// beside the program, written by the data compiler and only ever read here.
//
// Layout (little-endian):
//   header   "ZUPH", u32 version (2), u32 entry count N, u32 text bytes T,
//            u32 common-character bytes C, u32 CRC-32 (zlib's) of all the
//            bytes after the header
//   entries  N records of 20 bytes: the code (4 ASCII letters a-z, padded with
//            zero bytes), u32 offset and u16 length of the entry's text in the
//            text block, u16 zero, u32 the entry's line in the dictionary,
//            u32 the dictionary's weight
//   text     T bytes of UTF-8, the entries' texts
//   common   C bytes of UTF-8, the characters most frequent first
// Entries are sorted by code (a code sorts before its longer codes), then by
// weight, highest first, then by line: the candidates for any code prefix are
// one run of entries. A file that breaks any of this (wrong header, sizes that
// do not add up, a checksum that does not match, an offset outside the text
// block, a code that is not 1-4 letters, entries out of order, text that is
// not UTF-8) gives an empty table.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace zu {

struct PhraseEntry {
    QString text;
    QString code;
    quint32 line = 0;   // where the dictionary lists it
    quint32 weight = 0; // the dictionary's weight (how common it is)
};

class PhraseTable {
public:
    static constexpr const char *fileName = "phrases.dat";

    // The entries with indices [begin, end).
    struct Range {
        int begin = 0;
        int end = 0;
        int size() const { return end - begin; }
        bool isEmpty() const { return end <= begin; }
    };

    PhraseTable() = default;

    // Reads appDir + fileName (appDir ends in '/'); empty when it is missing or damaged.
    static PhraseTable load(const QString &appDir);
    static PhraseTable read(QIODevice &in);
    static PhraseTable fromBytes(const QByteArray &bytes);

    int size() const { return int(m_codes.size()); }
    bool isEmpty() const { return m_codes.empty(); }

    QString text(int i) const;
    QString code(int i) const;
    quint32 line(int i) const;
    quint32 weight(int i) const;
    PhraseEntry entry(int i) const { return {text(i), code(i), line(i), weight(i)}; }

    // Every entry whose code begins with prefix (letters a-z), in candidate
    // order. An empty or non-letter prefix finds nothing.
    Range lookupPrefix(QStringView prefix) const;
    // The entries whose code is exactly code.
    Range lookupCode(QStringView code) const;

    // The codes the dictionary gives text, in its order (shortest first for a
    // character), and the longest of them (the full code), first listed.
    QStringList codesOf(const QString &text) const;
    QString fullCode(const QString &text) const;
    bool hasText(const QString &text) const { return m_byText.contains(text); }
    // The most characters any entry's text has.
    int longestText() const { return m_longestText; }

    // The 6,764 characters, most frequent first.
    const QString &commonCharacters() const { return m_common; }

private:
    QByteArray m_bytes;             // the whole file
    std::vector<quint32> m_codes;   // packed codes, for the binary search
    QHash<QString, QList<int>> m_byText;
    QString m_common;
    int m_longestText = 0;

    const char *record(int i) const;
};

// The data compiler's writer. entries must already be in the table's order;
// returns false when they are not, or when writing fails.
bool writePhraseTable(QIODevice &out, const std::vector<PhraseEntry> &entries, const QString &common);

// The checksum the header holds for the bytes after it.
quint32 phraseTableChecksum(QByteArrayView body);
constexpr qsizetype kPhraseTableHeaderSize = 24;

// Candidate order: by code, then weight (highest first), then line.
bool phraseEntryBefore(const PhraseEntry &a, const PhraseEntry &b);

} // namespace zu
