#pragma once
// The Mandarin readings of characters, from the Unihan reading fields:
// kMandarin (the customary reading), kTGHZ2013 and kXHC1983 (two modern
// dictionaries) and kHanyuPinyin (a historical one).
#include "sources/Unihan.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace zu::datagen {

// The readings of a dictionary field such as kTGHZ2013, kXHC1983 or
// kHanyuPinyin, in the field's order without repeats: "134.020:hé 135.090:hè"
// and "10584.020:yā,ā" (entries of locations, ':', comma-separated readings).
QStringList dictionaryReadings(const QString &value);

// A character's readings, most common first: its customary reading (the
// kMandarin one, unless the character has kTGHZ2013 readings that lack it, then
// the first kTGHZ2013 one), the other kTGHZ2013 readings, the kXHC1983 ones
// and, only when neither modern dictionary has the character, the kHanyuPinyin
// ones. kMandarin may hold a second, Taiwanese reading; only the first counts.
QStringList commonReadingOrder(const QString &mandarin, const QString &tghz2013,
                               const QString &xhc1983, const QString &hanyuPinyin);

// The reading without its tone: the marks are dropped by canonical
// decomposition and ü is written v ("lǜ" → "lv", "ńg" → "ng", "ḿ" → "m").
QString tonelessPinyin(const QString &toned);

// 1 to 4 for the marked tones, 5 for the neutral tone (no mark).
int toneNumber(const QString &toned);

// True for a toneless reading the finder can match: 1 to 6 letters a-z.
bool isToneless(const QString &pinyin);

struct ReadingsByCharacter {
    QHash<char32_t, QStringList> readings; // toned, most common first
    int malformedReadings = 0;             // readings dropped: no toneless form of a-z letters
};

// The readings of every character that has any, from the four fields of
// Unihan_Readings.
ReadingsByCharacter readingsByCharacter(const UnihanFields &fields);

// The fields readingsByCharacter reads.
QStringList readingFields();

} // namespace zu::datagen
