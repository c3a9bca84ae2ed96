#pragma once
// The root marks of a character: one per root that the window shows beside
// "拆分：", each with a picture cut from the root sheet and a line from below
// the glyph copy of that root to the key of the matching code letter.
#include <QImage>
#include <QLine>
#include <QRect>
#include <QString>

#include <vector>

namespace zu {

constexpr int kMaxRootMarks = 4;
constexpr int kRootStringLength = 8; // four letter-digit pairs at most
constexpr int kRootCellSize = 18;    // pixels of one cell of the root sheet
constexpr int kRootSheetColumns = 10;
constexpr int kKeyLineTop = 4560;    // twips: just below the strip, at the keyboard's upper edge

struct RootMark {
    QString root; // the pair of the root string, e.g. "g1"
    int cell = 0; // cell of the root sheet: (letter - 'a') * 10 + digit
    QString key;  // the key that carries the root (the pair's letter): the line points to it
    QLine line;   // twips in the window's client area, upper end first
};

// The up to 8 code units that follow the first occurrence of c in the root
// table; empty when c does not occur (a character without an entry borrows
// nothing from the table's start).
QString RootString(const QString &rootTable, const QString &c);

// Reads the root string pair by pair: a digit standing alone is skipped; a
// code unit that is neither 'a'..'y' nor a digit, or a letter not followed by a
// digit, ends it. Each mark's line points to the key that carries its root.
// Marking stops once the marks reach the code's length (one mark at least when
// a pair exists) or four; a one-letter simple code marks all roots, up to four,
// so that no root is joined to the one letter that types only the first.
std::vector<RootMark> MarkRoots(const QString &rootString, const QString &shownCode);

// Both steps: the marks of c from the root table.
std::vector<RootMark> RootMarks(const QString &rootTable, const QString &c, const QString &shownCode);

// The name of a cell's root in the root sheet's legend (line r for key
// 'a' + r, the names of its columns separated by tabs); empty for a blank cell
// or a legend without that line.
QString RootName(const QString &legend, int cell);

// The key lines' colours: red, dark green, blue, magenta for marks 0 to 3.
QRgb KeyLineColour(int mark);

// The cell's place on the root sheet (10 columns of 18 × 18 pixels, row r for
// key letter 'a' + r).
QRect RootCellRect(int cell);

// The root picture of a cell, cut from the sheet. A sheet of device pixel ratio
// r (drawn at r times the pixels) gives a picture of ratio r: the same 18 x 18
// window pixels in more detail.
QImage RootPicture(const QImage &rootSheet, int cell);

} // namespace zu
