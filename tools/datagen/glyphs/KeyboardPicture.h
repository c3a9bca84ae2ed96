#pragma once
// The keyboard picture under the component strip: three rows of letter keys as
// on a keyboard, each key with its letter, its Wubi zone number and its roots,
// and a legend of the five zones.
//
// The window shows the picture 1:1 at 15 twips a pixel with its top-left corner
// at (435, 4560) twips, and ends the line to a key at fixed window positions
// (KeyX + 240, KeyY): 36, 106 and 176 pixels down for the three rows, the upper
// row's keys 64 pixels apart from x = 40⅓, the middle row's 66⅔ apart from 60⅓,
// the lower row's 66⅔ apart from 93⅔. The keys are drawn centred on those points.
#include "glyphs/KeyRoots.h"

#include <QImage>
#include <QRectF>
#include <QString>

namespace zu::datagen {

constexpr int kKeyboardWidth = 653;
constexpr int kKeyboardHeight = 212;

// The key's rectangle in the picture, for letters a..z; empty for anything else.
QRectF keyRect(QChar key);

// "11" for g … "55" for x: zone (first stroke class) and position from the
// middle of the keyboard; empty for z and anything else.
QString zoneNumber(QChar key);

// The picture, kKeyboardWidth x kKeyboardHeight, with every key's roots (the root
// sheet's columns, main root first).
QImage drawKeyboard(const KeyRoots &roots);

} // namespace zu::datagen
