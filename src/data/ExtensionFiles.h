#pragma once
// The characters beyond the 6,764: every character of GBK and of the 2013
// general standard list that the Wubi 86 dictionary codes, in two files beside
// the others (their formats stay apart, so the five original files and their
// readers are untouched). All numbers are little-endian.
//
//   wbext.dat      "ZUWBEXT1", u32 entry count N, u32 glyph count M, then
//                  N entries of 28 bytes in ascending code point order:
//                    u32 code point
//                    3 × 4 bytes: code1 (the full code), code2, code3, each
//                                 letters a-y, NUL-padded (an empty slot is
//                                 four NULs; code1 is never empty)
//                    8 bytes      the root string (letter-digit pairs, as in
//                                 the root table), NUL-padded; empty without a split
//                    i32          glyph index, or -1 without glyph data
//                  then M glyphs of 148 bytes: i32 end offset of the glyph's
//                  picture in wbextpict.dat, then the 72 seed values (i16).
//   wbextpict.dat  the glyph pictures (one PNG each), glyph g occupying
//                  [end(g-1), end(g)), glyph 0 starting at 0, read on demand.
//
// The file is read whole or not at all: a wrong magic, counts that do not
// match the file's length exactly, code points out of order, a code or root
// string with anything but its letters and digits, a glyph index out of range
// or glyph offsets that decrease or pass the picture file's end make it damaged,
// and nothing of it is used.
#include "data/DataFiles.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zu {

struct ExtensionFileNames {
    static constexpr const char *index = "wbext.dat";
    static constexpr const char *pictures = "wbextpict.dat";
};

constexpr int kExtensionHeaderSize = 16;
constexpr int kExtensionEntrySize = 28;
constexpr int kExtensionGlyphSize = 4 + 2 * kSeedValues; // 148
constexpr int kExtensionRootSize = 8;

// One character of the extension as the compiler writes it.
struct ExtensionCharacter {
    char32_t codePoint = 0;
    CharRecord record;        // code1..code3; seeds only with a glyph
    QString rootString;       // "l0g0y0", or empty without a split
    QByteArray picture;       // one PNG, or empty without glyph data
};

// The extension as read: entries by code point, glyph offsets and seeds.
class ExtensionTable {
public:
    struct Entry {
        char32_t codePoint = 0;
        std::array<QString, 3> codes;
        QString rootString;
        int glyph = -1;
    };

    // Checks and reads wbext.dat's bytes; picturesSize is wbextpict.dat's
    // length, which the glyph offsets must not pass. Nothing when damaged.
    static std::optional<ExtensionTable> parse(const QByteArray &bytes, qint64 picturesSize);

    // The entry of one whole character, or nullptr.
    const Entry *find(const QString &c) const;
    // The record of an entry: its codes, and its seeds when it has a glyph.
    CharRecord record(const Entry &entry) const;
    const std::vector<qint32> &glyphOffsets() const { return m_offsets; }
    const std::vector<Entry> &entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::vector<qint32> m_offsets;
    std::vector<std::array<qint16, kSeedValues>> m_seeds;
};

// The two files' bytes for a list of characters (sorted here by code point).
// False when a character has a code longer than four letters or no full code,
// a root string longer than eight, or a code point that repeats.
struct ExtensionBytes {
    QByteArray index;
    QByteArray pictures;
};
std::optional<ExtensionBytes> writeExtension(std::vector<ExtensionCharacter> characters);

// The extension beside the data files, read when first asked for (start-up
// does not wait for it). Copies share what was read.
class ExtensionData {
public:
    ExtensionData() = default;
    explicit ExtensionData(const QString &appDir);

    // The table, empty when the files are missing or damaged (see problem()).
    const ExtensionTable &table() const;
    // Why the table is empty, once table() has been asked for (before that,
    // nothing: asking does not read the files).
    std::optional<DataFileProblem> problem() const;
    // The glyph picture of an entry, read from wbextpict.dat with the glyph
    // store's checks.
    std::optional<QImage> picture(const ExtensionTable::Entry &entry) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace zu
