#pragma once
// The orders in which the tables list characters.
#include <QHash>
#include <QString>
#include <QStringList>

#include <climits>

namespace zu::datagen {

// What the orders need to know of one character.
struct CharacterFacts {
    QStringList readings;       // toned, most common first; the first is the customary one
    int strokes = 0;            // total strokes (Unihan kTotalStrokes)
    int frequencyRank = INT_MAX; // 1 = most frequent; INT_MAX when unranked
};
using FactsByCharacter = QHash<QString, CharacterFacts>;

// Most frequent first; unranked characters keep their given order after the
// ranked ones.
QStringList frequencyOrder(QStringList chars, const FactsByCharacter &facts);

// By customary reading (toneless syllable, then tone 1-4 and the neutral tone
// last), then stroke count, then code point. Characters without readings come
// last, by stroke count and code point.
QStringList pinyinOrder(QStringList chars, const FactsByCharacter &facts);

// Ascending GBK code; characters outside GBK ('?') would sort together, so the
// caller passes only GBK characters.
QStringList gbkOrder(QStringList chars);

} // namespace zu::datagen
