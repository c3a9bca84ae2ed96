#pragma once
// The text of the string tables: lines of "character#key*" for the finder,
// "character reading" for the readings, and the two character lists. Every line
// and every list ends in CR LF.
#include "tables/CharacterOrders.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zu::datagen {

// "的#丿丨乙一一丿乙丶*" lines, one per character, in the given order.
QString strokeTable(const QStringList &chars, const std::function<QString(const QString &)> &strokes);

// "的#de*" lines, one per distinct toneless reading, most common first: first
// the leading characters in the given order, then the other characters grouped
// by syllable (alphabetically; within a syllable most frequent first, then by
// stroke count and code point).
QString pinyinTable(const QStringList &leading, const QStringList &others,
                    const FactsByCharacter &facts);

// "中zhōnɡ" lines, one per reading. Each character's lines stand together, its
// most common reading first, so that the first lines a search meets are its
// most common readings; the characters stand in the order given.
QString readingTable(const QStringList &chars, const FactsByCharacter &facts);

// The characters one after another, then CR LF.
QString characterList(const QStringList &chars);

// A reading as the tables write it: the letter g as ɡ (U+0261).
QString withScriptG(QString reading);

// Splits a table of CR LF lines into `count` consecutive pieces of about equal
// size, each ending at a line end; the pieces joined give the table back.
QStringList splitAtLines(const QString &table, int count);

} // namespace zu::datagen
