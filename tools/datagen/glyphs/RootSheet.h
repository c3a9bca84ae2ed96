#pragma once
// The root sheet: 180 x 450 pixels in 16 grey levels, 25 rows (keys a..y) of 10
// cells of 18 x 18 pixels; the cell of row r, column c shows root c of key
// 'a' + r in black on white; unused cells stay white. The window cuts the
// picture of a root mark out of it.
#include "glyphs/KeyRoots.h"

#include <QImage>

namespace zu::datagen {

constexpr int kRootCell = 18;

// Throws std::runtime_error when a key has more roots than columns. At scale 2
// every cell has 36 x 36 pixels, the same drawing in twice the detail.
QImage drawRootSheet(const KeyRoots &roots, int scale = 1);

// The sheet's legend: line r (ending in '\n') names the roots of key 'a' + r
// by column, separated by tabs; a blank cell is an empty name. A root drawn from
// a sample's strokes is named by its stand-in text.
QString rootSheetLegend(const KeyRoots &roots);

// The root drill's cards: the root sheet's grid with cells of kRootCardCell
// pixels, every root drawn as the keyboard picture draws a key's main root
// (same font, size, weight and ink), so that the drill shows it as the
// learner finds it on the keyboard.
constexpr int kRootCardCell = 30;
QImage drawRootCards(const KeyRoots &roots);

// The picture reduced to 16 grey levels (an indexed picture with a grey palette).
QImage toSixteenGreys(const QImage &picture);

} // namespace zu::datagen
