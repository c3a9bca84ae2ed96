#pragma once
// Stroke sequences of the GB 2312 characters that cnchar-order lacks: the
// single strokes and the side forms of radicals (氵 扌 辶 …).
#include <QString>

namespace zu::datagen {

// The character's strokes as 一丨丿丶乙 text, or empty when it is not one of them.
QString componentStrokes(const QString &ch);

} // namespace zu::datagen
