#pragma once
// Where each letter key sits on the keyboard picture, in twips of the window's
// client area. The numbers match the drawn keyboard; nothing is measured from
// the picture. A key line ends at (KeyX + 240, KeyY), near the key's middle.
#include <QPoint>
#include <QRectF>
#include <QString>

namespace zu {

// The key's left reference in twips; 0 for anything that is not one of the
// 26 lower-case letters (exact comparison).
int KeyX(const QString &key);

// The key's row in twips: 5,100 when the key is part of "qwertyuiop", 6,150
// when part of "asdfghjkl", 7,200 otherwise. Containment, not equality: the
// empty key counts as part of the upper row.
int KeyY(const QString &key);

// Where a key line ends: (KeyX + 240, KeyY), twips of the window.
QPoint KeyLineEnd(const QString &key);

// The face of a key on the keyboard picture, in pixels of the picture:
// centred on the key's line end, 60 pixels wide in the upper row (its keys
// stand closer together) and 62 below, 66 high. Empty for anything but a..z.
QRectF KeyFaceRect(QChar key);

// The keyboard picture's top-left corner in the window, in twips; the picture
// is shown at 15 twips a pixel.
constexpr QPoint kKeyboardOrigin(435, 4560);

} // namespace zu
