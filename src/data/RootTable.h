#pragma once
// The root table: each character that has Wubi roots followed by its root string,
// one to four pairs of key letter ('a'..'y') and the root's column ('0'..'9') on
// that key's row of the root sheet: 国 "l0g0y0" …
//
// It is stored in two halves: the tail of zgdata.dll's bytes read as UTF-16LE
// text, then piece3 and piece4 of wbtxts.dll. The assembled text drops the first
// 90,766 and the last 85 code units of that concatenation.
#include "data/DataFiles.h"

#include <QString>

namespace zu {

constexpr int kRootHeadDropped = 90766;
constexpr int kRootTailDropped = 85;

// The root source: rootBytes as UTF-16LE (the odd last byte dropped; the text
// ends at its first NUL), then piece3, then piece4.
QString assembleRootSource(const QByteArray &rootBytes, const TextPieces &pieces);

// The root table cut from the root source; empty when the source is too short
// to hold both dropped ends.
QString assembleRootTable(const QByteArray &rootBytes, const TextPieces &pieces);

} // namespace zu
