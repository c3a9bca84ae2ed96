#pragma once
// The strokes of every character as vector data, strokes.dat beside the
// program: for each character its strokes in writing order (outline and median
// line), the roots the Wubi split gives it with the strokes each root takes,
// and the split's code. Written by the data compiler, only ever read here.
//
// Layout (little-endian):
//   header   "ZUST", u32 version (1), u32 character count N, u32 record bytes B
//   index    N entries of 12 bytes: u32 code point (strictly ascending),
//            u32 offset and u32 length of the character's record in the
//            record block
//   records  B bytes
// A record:
//   u8 strokes S, u8 roots R, u8 flags (1: the split does not give the
//   dictionary's code), u8 identification shape (0 none, 1 左右, 2 上下,
//   3 杂合), u8 identification key ('a'..'y' or 0), u8 the stroke the
//   identification code is read from (255 none), u16 zero,
//   4 bytes the split's code, 4 bytes the dictionary's full code (letters,
//   padded with zero bytes),
//   R roots in reading order: u8 key, u8 column on the root sheet, u8 coded
//   (0 or 1), u8 text bytes L, L bytes of UTF-8,
//   S bytes: the root of each stroke (255 none),
//   S strokes: u16 outline commands C, u16 median points M, C command bytes
//   (M L Q C Z), then the commands' points (1, 1, 2, 3, 0 each) and the M
//   median points, every point two i16.
// Points are in the glyph box of 1024 units, y down (0 at the top). A file
// that breaks any of this is damaged; a record is decoded only when asked for,
// and one that does not add up gives nothing.
#include "data/DataFiles.h"

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class QIODevice;

namespace zu {

constexpr int kStrokeBox = 1024;     // the glyph box's side, in units
constexpr int kNoRoot = 255;         // a stroke outside every root, or no identification stroke

struct WrittenStroke {
    QPainterPath outline;  // filled, it is the stroke as printed
    QList<QPointF> median; // the brush's path, in writing direction
    int root = -1;         // index into CharacterStrokes::roots; -1 when the split has none
};

struct StrokeRoot {
    QString text;   // 囗, 王 …
    QChar key;      // 'a'..'y'
    int column = 0; // column on the key's row of the root sheet, 0..9
    bool coded = false;
    friend bool operator==(const StrokeRoot &, const StrokeRoot &) = default;
};

// Which of the three shapes an identification code names.
enum class CharacterShape { None = 0, LeftRight = 1, TopBottom = 2, Other = 3 };

struct CharacterStrokes {
    char32_t character = 0;
    QList<WrittenStroke> strokes; // writing order
    QList<StrokeRoot> roots;      // reading order; empty when the character has no split
    QString splitCode;            // the code the roots give
    QString dictionaryCode;       // the dictionary's full code
    bool codeException = false;   // the split does not give the dictionary's code
    CharacterShape shape = CharacterShape::None;
    QChar identificationKey;      // null when the code has no identification letter
    int identificationStroke = -1;
};

// What the data compiler hands the writer for one character: outlines as SVG
// path data in the glyph package's own box (y up, baseline at -124).
struct StrokeSource {
    char32_t character = 0;
    QStringList outlines;
    QList<QList<QPointF>> medians; // same box as the outlines
    QList<int> strokeRoots;        // root per stroke, -1 none
    QList<StrokeRoot> roots;
    QString splitCode;
    QString dictionaryCode;
    bool codeException = false;
    CharacterShape shape = CharacterShape::None;
    QChar identificationKey;
    int identificationStroke = -1;
};

class StrokeFile {
public:
    static constexpr const char *fileName = "strokes.dat";

    StrokeFile() = default;
    // Reads appDir + fileName (appDir ends in '/') through the data files'
    // checks; problem() says why nothing could be read.
    static StrokeFile load(const QString &appDir);
    static StrokeFile fromBytes(const QByteArray &bytes);

    std::optional<DataFileProblem::Kind> problem() const { return m_problem; }
    int size() const { return int(m_count); }
    bool contains(char32_t c) const { return find(c) >= 0; }
    // The character's strokes; nothing when it is not in the file or its
    // record does not add up.
    std::optional<CharacterStrokes> character(char32_t c) const;

private:
    QByteArray m_bytes;
    quint32 m_count = 0;
    std::optional<DataFileProblem::Kind> m_problem = DataFileProblem::Missing;

    int find(char32_t c) const;
};

// The data compiler's writer; sources in any order. False when a source does
// not fit the layout (over 255 strokes or roots, a path it cannot parse) or
// writing fails.
bool writeStrokeFile(QIODevice &out, std::vector<StrokeSource> sources);

// The path of SVG path data (M L Q C Z, absolute, numbers separated by
// spaces) in the package's box turned into the file's box (y down).
QPainterPath strokeBoxPath(const QString &svgPathData);

} // namespace zu
