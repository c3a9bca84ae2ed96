#pragma once
// The keyboard picture under the component strip: three rows of letter keys as
// on a keyboard, each key with its letter, its Wubi zone number and its roots,
// and a legend of the five zones.
//
// The window shows the picture 1:1 at 15 twips a pixel from kKeyboardOrigin and
// ends the line to a key at that key's KeyLineEnd; each key is drawn centred on
// that point, so the lines always end in the middle of their keys.
#include "glyphs/KeyRoots.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace zu::datagen {

constexpr int kKeyboardWidth = 653;
constexpr int kKeyboardHeight = 212;
// The colour of a key's main root (drawn bold, kMainRootBox pixels).
inline const QColor kMainRootInk(20, 20, 20);

// Where the window's key line ends, in pixels of the picture.
QPointF keyLinePoint(QChar key);

// The key's rectangle in the picture, for letters a..z; empty for anything else.
QRectF keyRect(QChar key);

// "11" for g … "55" for x: zone (first stroke class) and position from the
// middle of the keyboard; empty for z and anything else.
QString zoneNumber(QChar key);

// The picture, kKeyboardWidth x kKeyboardHeight, with every key's roots (the root
// sheet's columns, main root first). At scale 2 the same drawing has twice the
// pixels each way, for screens of device pixel ratio 2 (and, scaled down, 1.5).
QImage drawKeyboard(const KeyRoots &roots, int scale = 1);

} // namespace zu::datagen
