#pragma once
// What the window shows for the character in the query box, worked out without
// the window: the search link, the readings, the shown code, the code-order
// index and the root marks. The window copies the result into its controls.
#include "analysis/RootMarks.h"
#include "data/DataFiles.h"
#include "data/ProgramData.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zu {

inline const QString kNoCode = QStringLiteral("无");
constexpr int kMaxReadings = 5;

struct CharacterAnalysis {
    QString character;   // the one character analysed
    QString linkCaption; // "搜索“c”字"
    QString readings;    // up to five readings, one space apart; empty when c has none
    int charIndex = -1;  // code-order index, or -1 when c is not one of the 6,764
    QString shownCode;   // the shortest Wubi code, or "无" when charIndex is -1
    QStringList otherCodes; // the character's other codes, shortest first
    std::vector<RootMark> marks; // only for a known character
    // For a character whose dictionary code no textbook split gives, the line
    // that says so ("词典编码 khdc 与拆分不一致"); the marks show the textbook split.
    QString codeNote;

    // False when c is not one of the 6,764 characters: the analysis stops after
    // the code, with no marks and a cleared component strip.
    bool known() const { return charIndex >= 0; }
};

// The first whole character of a text: one UTF-16 code unit, or two when they
// form a surrogate pair (a character outside the Basic Multilingual Plane).
QString FirstCharacter(const QString &text);

// Whether the text holds more than one whole character.
bool HoldsMoreThanOneCharacter(const QString &text);

// "搜索“" + c + "”字".
QString SearchLinkCaption(const QString &c);

// The readings of c: for each of the first five lines of the reading table
// that start with c as a whole character, the rest of that line, joined by
// single spaces, in table order. Empty when no line starts with c: a letter,
// digit or mark found inside a reading is not a character of the table, and a
// line end only separates its lines.
QString ReadingsCaption(const QString &readingTable, const QString &c);

// The shortest code of length 1 to 4 among code1, code2, code3, the later field
// winning between equal lengths; empty when no field qualifies.
QString ShownCode(const CharRecord &record);

// The index of c in a character list when c is one of the list's characters:
// -1 when absent, and when the hit is on the list's closing CR LF.
int ListedIndex(const QString &list, const QString &c);

// Analyses one character (the query box's text after it was cut to one
// character; not empty). A code-order index outside 0..6,763 counts as absent,
// so charRecords is never read outside its range.
CharacterAnalysis AnalyseCharacter(const ProgramData &data, const QString &c);

} // namespace zu
