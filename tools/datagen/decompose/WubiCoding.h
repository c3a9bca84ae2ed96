#pragma once
// The Wubi 86 coding rules over stroke classes and keys: zones, the
// final-stroke identification code and the codes of character roots.
// Stroke classes are the letters g h t y n (一 丨 丿 丶 乙), which are also the
// keys of the first position of each zone.
#include <QChar>
#include <QString>

namespace zu::datagen {

// The zone of a key as the class letter of the zone's stroke (a → g, k → h,
// q → t, p → y, x → n); a null QChar for z and non-letters.
QChar zoneOfKey(QChar key);
// The position of a key within its zone, 1..5; 0 for z and non-letters.
int positionOfKey(QChar key);
// The key of a zone's position: keyOf('t', 2) = 'r'.
QChar keyOf(QChar zoneClass, int position);

// The character shapes of the identification code.
enum class Shape { LeftRight = 1, TopBottom = 2, Other = 3 };

// 末笔字型识别码: the key of the last stroke's zone at the shape's position.
inline QChar identificationKey(QChar lastStrokeClass, Shape shape) { return keyOf(lastStrokeClass, int(shape)); }

// The code of a character root: its key, then its first, second and last
// strokes as zone keys; with two strokes, key and both strokes (十 fgh). The
// classes are those of the root as written on its own.
QString characterRootCode(QChar key, const QString &classes);

// Key names are their key four times; the single strokes their key twice then
// "ll" (一 ggll).
QString keyNameCode(QChar key);
QString singleStrokeCode(QChar classLetter);

} // namespace zu::datagen
