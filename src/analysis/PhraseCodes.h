#pragma once
// Phrase codes: what the dictionary gives a phrase and what the Wubi phrase
// rules make of its characters' full codes, for `zuwubi --code`.
#include "data/PhraseTable.h"
#include "data/ProgramData.h"

#include <QString>
#include <QStringList>

namespace zu {

// The code the phrase rules give, from the full codes of the phrase's
// characters in order:
//   2 characters: the first two letters of each          (中国 kh + lg = khlg)
//   3 characters: the first letter of the first two and the first two of the third
//   4 or more:    the first letter of the first three and of the last
// Empty for fewer than two characters or when a needed letter is missing (a
// character without a code).
QString PhraseRuleCode(const QStringList &fullCodes);

struct CodeAnswer {
    QString text;       // lines for the terminal, each ending in '\n'
    bool found = false; // a code could be given (the rule's, or for one character the dictionary's)
};

// The answer for one phrase:
//   中国人民
//     词库：klwn
//     规则：klwn
// "词库" lists the dictionary's codes for the whole text ("无" when it has
// none); "规则" is the rule code, or "无" naming the characters without a code.
// A single character gets its dictionary codes only. Control characters in
// the phrase are replaced as --query replaces them (PrintableText).
CodeAnswer AnswerCodeQuery(const PhraseTable &table, const QString &phrase);

// The same from the character records alone, for when the phrase table cannot
// be read: a character's codes, a phrase's rule code, and for a phrase's
// dictionary codes "不明（词库文件缺失或损坏）".
CodeAnswer AnswerCodeQueryFromCharacters(const ProgramData &data, const QString &phrase);

// The phrases of text: its words separated by white space.
QStringList CodePhrases(const QString &text);

enum class AnswerFormat { Text, Json };

// `zuwubi --code TEXT`: answers each phrase of text (phrases separated by
// white space) from the phrase table in appDir and prints to standard output,
// as text or one JSON object a line (see AnswerJson.h). Exit status as for
// --query: 0 when every phrase got a code, 1 when one did not, 2 when there is
// no phrase, 3 when the phrase table is missing or damaged (as text, the
// answers then come from the character records, and stderr says so; as JSON,
// nothing is printed).
int RunCodeCommand(const QString &text, const QString &appDir, AnswerFormat format = AnswerFormat::Text);

} // namespace zu
