#pragma once
// Where each letter key sits on the keyboard picture, in twips of the window's
// client area. The numbers match the drawn keyboard; nothing is measured from
// the picture. A key line ends at (KeyX + 240, KeyY), near the key's middle.
#include <QString>

namespace zu {

// The key's left reference in twips; 0 for anything that is not one of the
// 26 lower-case letters (exact comparison).
int KeyX(const QString &key);

// The key's row in twips: 5,100 when the key is part of "qwertyuiop", 6,150
// when part of "asdfghjkl", 7,200 otherwise. Containment, not equality: the
// empty key counts as part of the upper row.
int KeyY(const QString &key);

} // namespace zu
