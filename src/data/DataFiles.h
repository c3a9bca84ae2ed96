#pragma once
// Byte layouts of the five data files that sit beside the program, with the
// readers the program uses and the writers the data compiler uses, so that one
// piece of code defines each format. All numbers are little-endian; strings are
// "counted strings": a 16-bit byte count, then that many GBK bytes.
//
//   wbtxts.dll  six counted strings piece1..piece6 (piece3 and piece4 hold the
//               tail of the root table)
//   ppdata.dll  6,764 signed 32-bit end offsets of the glyph records, pinyin order
//   pppict.dll  the glyph records (one PNG each), read on demand
//   wbdata.dll  6,764 CharRecords in code order
//   zgdata.dll  181,543 bytes; as UTF-16LE text, the head of the root table
//
// The files are only ever opened for reading: a missing or unreadable file
// leaves its table cleared, a short one fills what it can, extra bytes are
// ignored. A file larger than kMaxDataFileSize, or one that is not a regular
// file (a device, a pipe, a folder), is not read at all. Each file that is
// missing or damaged is named in DataTables::problems.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QIODevice;

namespace zu {

constexpr int kSeedPoints = 9;
constexpr int kSeedGroups = 4;
constexpr int kSeedValues = 2 * kSeedPoints * kSeedGroups; // 72 values, 144 bytes
constexpr int kRootBytesSize = 181543;
constexpr int kGlyphOffsetsSize = 6764 * 4; // 27,056 bytes
// Far above the largest real data file (a few megabytes): a larger file is
// damaged, and is refused without being read.
constexpr qint64 kMaxDataFileSize = 64 * 1024 * 1024;

struct CharRecord {
    QString text0; // carried, unused
    QString code1; // the full Wubi code
    QString code2; // simple codes, when the character has them
    QString code3;
    // Value c + 2*j + 18*g is coordinate c (0 = x, 1 = y) of seed point j of
    // root group g, in twips of the glyph picture (15 twips a pixel).
    std::array<qint16, kSeedValues> seeds{};

    qint16 seedX(int point, int group) const { return seeds[size_t(2 * point + 18 * group)]; }
    qint16 seedY(int point, int group) const { return seeds[size_t(1 + 2 * point + 18 * group)]; }
    void setSeed(int point, int group, qint16 x, qint16 y)
    {
        seeds[size_t(2 * point + 18 * group)] = x;
        seeds[size_t(1 + 2 * point + 18 * group)] = y;
    }
};

struct TextPieces {
    std::array<QString, 6> piece; // piece[0] is piece1 … piece[5] is piece6
    const QString &piece3() const { return piece[2]; }
    const QString &piece4() const { return piece[3]; }
};

// A data file that could not be used as it is: missing (absent) or damaged
// (not a regular file, too large, too short, or inconsistent).
struct DataFileProblem {
    enum Kind { Missing, Damaged };
    QString name; // the file's name, e.g. "wbdata.dll"
    QString path; // where it was looked for
    Kind kind = Missing;
    friend bool operator==(const DataFileProblem &, const DataFileProblem &) = default;
};

// Everything start-up reads from the four start-up files.
struct DataTables {
    std::vector<DataFileProblem> problems; // in the order the files are read, pppict.dll last
    TextPieces textPieces;
    std::vector<qint32> glyphOffsets = std::vector<qint32>(6764, 0);
    std::vector<CharRecord> charRecords = std::vector<CharRecord>(6764);
    QByteArray rootBytes = QByteArray(kRootBytesSize, '\0');
};

// appDir with a trailing '/', where the data files are looked for.
struct DataFileNames {
    static constexpr const char *records = "wbdata.dll";
    static constexpr const char *glyphOffsets = "ppdata.dll";
    static constexpr const char *glyphs = "pppict.dll";
    static constexpr const char *rootBytes = "zgdata.dll";
    static constexpr const char *textPieces = "wbtxts.dll";
};

// Reads the four start-up files from appDir in the order wbtxts, ppdata, wbdata,
// zgdata, and checks that the glyph store pppict.dll is there, within the size
// bound and long enough for the offsets read from ppdata.dll. Never creates or
// writes a file. Glyph offsets that are negative or decreasing make ppdata.dll
// damaged.
DataTables readStartupFiles(const QString &appDir);

// Whether path is a data file that may be read: a regular file (or a link to
// one) of at most kMaxDataFileSize bytes. Otherwise the problem it has.
std::optional<DataFileProblem::Kind> dataFileProblem(const QString &path);

// How the window names files with one kind of problem: "缺少数据文件：a、b" or
// "数据文件已损坏：a、b".
QString dataProblemLine(DataFileProblem::Kind kind, const QStringList &names);

// Readers over an open device; each reads what is there and leaves the rest of
// its table cleared. They return false when the data ran out before the table
// was full.
bool readCountedString(QIODevice &in, QString &out);
bool readTextPieces(QIODevice &in, TextPieces &out);
bool readGlyphOffsets(QIODevice &in, std::vector<qint32> &out);
bool readCharRecords(QIODevice &in, std::vector<CharRecord> &out);
bool readRootBytes(QIODevice &in, QByteArray &out);

// Writers for the data compiler. A counted string longer than 65,535 bytes
// cannot be written: the writers return false instead of truncating.
bool writeCountedString(QIODevice &out, const QString &text);
bool writeTextPieces(QIODevice &out, const TextPieces &pieces);
bool writeGlyphOffsets(QIODevice &out, const std::vector<qint32> &offsets);
bool writeCharRecords(QIODevice &out, const std::vector<CharRecord> &records);

} // namespace zu
