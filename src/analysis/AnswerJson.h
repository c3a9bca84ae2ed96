#pragma once
// The command-line answers as JSON (zuwubi --query --json, --code --json), one
// object per character or phrase, holding the facts of the text answer in a
// form scripts and editors read without parsing Chinese labels.
//
// A character:
//   {"character":"中", "found":true,
//    "readings":[{"toned":"zhōnɡ","toneless":"zhong","tone":1}, …],
//    "codes":[{"code":"khk","kind":"full"},{"code":"k","kind":"一级简码"},{"code":"kh","kind":"二级简码"}],
//    "shownCode":"k",
//    "roots":[{"name":"口","key":"K","pair":"k0","strokes":"丨乙一","strokeIndices":[0,1,2]}, …],
//    "flags":[], "search":"https://…/s?wd=%D6%D0"}
// "codes" are in the text answer's order (full code first); "flags" are the
// decomposition's notes on an uncertain split or a code exception. A root's
// strokes are given when the decomposition report agrees with the root table:
// "strokeIndices" (0-based, in writing order) always, "strokes" (their kinds)
// when the stroke table has the character.
//
// A phrase:
//   {"phrase":"中国", "found":true, "dictionary":["khlg"], "rule":"khlg",
//    "characters":[{"character":"中","fullCode":"khk"},{"character":"国","fullCode":"lgyi"}], "uncoded":[]}
// "rule" is null for a single character and when a character has no code;
// "uncoded" lists the characters without a code.
#include "analysis/SplitReport.h"
#include "data/PhraseTable.h"
#include "data/ProgramData.h"

#include <QJsonObject>
#include <QString>

namespace zu {

// The kind of a character's code: "full" for its full code, else by length
// "一级简码", "二级简码" or "三级简码" (a second four-letter code is "full").
QString CodeKind(const QString &code, bool isFullCode);

// A toned reading ("lǜ", "zhōnɡ") with its toneless spelling ("lü", "zhong":
// tone marks dropped, ɡ written g) and its tone, 1 to 4, or 5 for the neutral
// tone.
QJsonObject ReadingJson(const QString &toned);

// What the JSON answer of a character needs beyond the program's data.
struct CharacterJsonSources {
    QString searchAddress; // the window link's address for the character
    QString rootLegend;    // the root sheet's names (see RootName)
    QString strokeTable;   // strings 101-104
    SplitReport splits;    // reports/decomposition.tsv, or none
};

QJsonObject CharacterJson(const ProgramData &data, const QString &c, const CharacterJsonSources &sources);

QJsonObject PhraseJson(const PhraseTable &table, const QString &phrase);

// The object as one line of compact JSON, ending in '\n'.
QString JsonLine(const QJsonObject &object);

} // namespace zu
