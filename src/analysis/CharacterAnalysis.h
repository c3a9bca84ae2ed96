#pragma once
// What the window shows for the character in the query box, worked out without
// the window: the search link, the readings, the shown code, the code-order
// index and the root marks. The window copies the result into its controls.
#include "analysis/RootMarks.h"
#include "data/DataFiles.h"
#include "data/ProgramData.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zu {

inline const QString kNoCode = QStringLiteral("无");
constexpr int kMaxReadings = 5;

struct CharacterAnalysis {
    QString character;   // the one character analysed
    QString linkCaption; // "搜索“c”字"
    QString readings;    // up to five readings, one space apart; empty when c has none
    int charIndex = -1;  // code-order index, or -1 when c is not one of the 6,764
    // The character's codes (and colouring seeds): from wbdata.dll for the
    // 6,764, from the extension for the others the dictionary codes.
    std::optional<CharRecord> record;
    QString shownCode;   // the shortest Wubi code, or "无" without a record
    QStringList otherCodes; // the character's other codes, shortest first
    QString rootString;  // the root pairs of its split; empty without one
    std::vector<RootMark> marks; // only for a character with a split
    // For a character whose dictionary code no textbook split gives, the line
    // that says so ("词典编码 khdc 与拆分不一致"); the marks show the textbook split.
    QString codeNote;

    // False when no code is known for c: the analysis stops after the code,
    // with no marks and a cleared component strip.
    bool known() const { return record.has_value(); }
    // A coded character of the extension that has no split: the glyph
    // package does not draw it, or no split of its strokes gives its code.
    bool lacksSplit() const { return known() && charIndex < 0 && rootString.isEmpty(); }
};

// The one quiet line shown in place of the roots of a character that has a
// code but no split (no stroke data, or no split that gives its code).
inline const QString kNoSplitNote = QStringLiteral("无（没有可用的拆分）");
// The line shown when the window's fonts have no glyph for the character.
inline const QString kNotInFontsNote = QStringLiteral("字体缺此字，显示为方框");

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

// The codes (and colouring seeds) of c: its record in wbdata.dll when it is one
// of the 6,764, else its entry of the extension; nothing when c has no code.
// rootString, when given, receives its root pairs (empty without a split).
std::optional<CharRecord> CharacterRecord(const ProgramData &data, const QString &c, QString *rootString = nullptr);

// Analyses one character (the query box's text after it was cut to one
// character; not empty). A code-order index outside 0..6,763 counts as absent,
// so charRecords is never read outside its range; a character that is not one
// of the 6,764 is looked up in the extension.
CharacterAnalysis AnalyseCharacter(const ProgramData &data, const QString &c);

} // namespace zu
