#pragma once
// Practice texts from Debian's fortunes-zh: its prose collection (chinese),
// 唐诗三百首 (tang300) and 宋词一百首 (song100). A fortune file holds records
// separated by lines of a single '%', coloured with terminal escape sequences.
//
// Cleaning: escape sequences and no-break spaces go; each line is trimmed;
// blank lines are kept one at most, none at either end.
//   poems  first line the title (题目: and 《》 removed), second the author
//          (作者: and the years in brackets removed), the rest the poem
//   prose  the attribution line(s) from the first one beginning "--" to the
//          end make the author (and the title, when they name a work in 《》);
//          a short first line without sentence punctuation is the title;
//          otherwise the title is the first words of the text
// A prose record is kept only when at least kMinProseShare of its characters
// (white space aside) are known characters or typed punctuation and it holds
// at least kMinProseCharacters known characters: the collection's technical
// notes (commands, tables, addresses) are left out.
#include "data/BundledTexts.h"

#include <QString>

#include <functional>
#include <vector>

namespace zu::datagen {

constexpr double kMinProseShare = 0.95;
constexpr int kMinProseCharacters = 60;

// Splits a fortune file's text into records and cleans each into a text of
// the given kind. isKnown tells the known characters (for the prose choice).
std::vector<BundledText> fortuneTexts(const QString &file, TextKind kind, const std::function<bool(QChar)> &isKnown);

// Reads the three files from dir (/usr/share/games/fortunes) and returns their
// texts, poems first. Throws std::runtime_error when a file is missing.
std::vector<BundledText> readFortuneTexts(const QString &dir, const std::function<bool(QChar)> &isKnown);

} // namespace zu::datagen
