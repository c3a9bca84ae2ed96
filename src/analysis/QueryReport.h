#pragma once
// The command-line answer for a text: per character its readings, all its Wubi
// codes (full code first), its roots with their keys and the search address,
// worked out by the same analysis as the window.
#include "data/ProgramData.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zu {

// The whole characters of a text, surrogate pairs kept together.
QStringList SplitCharacters(const QString &text);

// text with each control character (C0, DEL, C1: line ends and escapes
// included) replaced by U+FFFD, fit to print on a terminal.
QString PrintableText(const QString &text);

// The distinct non-empty codes of a record: code1 (the full code) first, then
// code2 and code3 as they come.
QStringList AllCodes(const CharRecord &record);

// The same codes shortest first; codes of equal length keep AllCodes' order.
QStringList CodesShortestFirst(const CharRecord &record);
// The codes of character c shortest first (its record as the analysis finds
// it); empty for a character without one.
QStringList CharacterCodes(const ProgramData &data, const QString &c);

// A root of a character's full code as --query names it: the root sheet's
// name ("口", or the root string's pair when the legend has none), its key
// ("K") and its pair of the root string ("k0").
struct NamedRoot {
    QString name;
    QString key;
    QString pair;
};

// The roots of c's full code: all pairs of its root string, each pointing to
// the full code's letter in its place.
std::vector<NamedRoot> NamedRoots(const ProgramData &data, const QString &c, const QString &fullCode,
                                  const QString &rootLegend);

struct QueryAnswer {
    QString text;       // lines for the terminal, each ending in '\n'
    bool found = false; // the character has a code (one of the 6,764, or of the extension)
};

// The answer for one character, with the search address the window's link
// would open for it; each root is named by the root sheet's legend (see
// RootName) and followed by its key:
//   中
//     拼音：zhōnɡ zhònɡ
//     编码：khk k kh
//     拆分：口 K, 丨 H
//     搜索：https://…/s?wd=%D6%D0
// A root without a name in the legend shows its pair of the root string
// ("k0 K"). An unknown character gets "编码：无" and "拆分：无", like the window;
// a coded character without a split gets kNoSplitNote after "拆分：".
QueryAnswer AnswerQuery(const ProgramData &data, const QString &c, const QString &searchAddress,
                        const QString &rootLegend);

} // namespace zu
