#pragma once
// The root table and the two files that hold it, zgdata.dll and wbtxts.dll.
//
// The program reads zgdata.dll's 181,543 bytes as UTF-16LE text (90,771 code
// units, the odd last byte dropped), appends piece3 and piece4 of wbtxts.dll,
// and drops the first 90,766 and the last 85 code units of the whole. So the
// files are laid out as:
//
//   zgdata.dll  90,766 spaces (U+0020), then the first 5 code units of the
//               table, then one zero byte (the odd byte nobody reads)
//   wbtxts.dll  piece1, piece2 empty; piece3 = the next part of the table;
//               piece4 = the rest of the table and 85 spaces; piece5, piece6 empty
//
// Spaces are plain GBK text without NUL, so the text passes unchanged through a
// control that keeps its text in the ANSI code page and stops at a NUL, and no
// space can be taken for a character of the table. piece3 and piece4 split the
// rest of the table near its middle, each well under a counted string's limit.
#include "data/DataFiles.h"
#include "decompose/Decomposition.h"

#include <QByteArray>
#include <QString>

namespace zu::datagen {

struct RootFiles {
    QByteArray rootBytes;   // zgdata.dll, kRootBytesSize bytes
    TextPieces textPieces;  // wbtxts.dll
};

// One entry: the character, then a key letter and a column digit for each coded
// root, first, second, third and last: 国 "l0g0y0".
QString rootTableEntry(const QString &character, const Decomposition &decomposition);

// The files that assemble into table. Throws std::runtime_error when the table
// is too short to fill zgdata.dll's share or too long for the two pieces.
RootFiles splitRootTable(const QString &table);

} // namespace zu::datagen
