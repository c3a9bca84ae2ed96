/*
 * Works out a character's answer from ProgramData without the window: readings from the reading
 * table, then a record from the 6,764 or the extension, and from that record the shown code, the
 * other codes, the root marks and the code-exception note. AnalyseCharacter calls these steps in
 * that order and returns early with kNoCode when no record exists.
 */
#include "analysis/CharacterAnalysis.h"

#include "analysis/CodeExceptions.h"
#include "analysis/QueryReport.h"

namespace zu {

QString FirstCharacter(const QString &text)
{
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return text.left(2);
    return text.left(1);
}

bool HoldsMoreThanOneCharacter(const QString &text)
{
    return text.size() > FirstCharacter(text).size();
}

QString SearchLinkCaption(const QString &c)
{
    return QStringLiteral("搜索“") + c + QStringLiteral("”字");
}

QString ReadingsCaption(const QString &readingTable, const QString &c)
{
    // Each line of the table is one whole character and one of its readings:
    // only a line that starts with c as a whole character is c's. A letter,
    // digit or mark that occurs inside a reading is nobody's character.
    if (c.isEmpty() || c != FirstCharacter(c) || c.contains(u'\r') || c.contains(u'\n'))
        return {};
    static const QString lineEnd = QStringLiteral("\r\n");
    QStringList readings;
    qsizetype at = readingTable.indexOf(c, 0, Qt::CaseSensitive);
    // Scanning stops after kMaxReadings lines. A hit inside a line, or where c is only the first
    // half of a surrogate pair, is passed over.
    while (at >= 0 && readings.size() < kMaxReadings) {
        const qsizetype from = at + c.size();
        // Lines end at CR LF; the last line may run to the end of the table without one.
        qsizetype end = readingTable.indexOf(lineEnd, from, Qt::CaseSensitive);
        if (end < 0)
            end = readingTable.size();
        const bool lineStart = at == 0 || readingTable[at - 1] == u'\n';
        if (lineStart && FirstCharacter(readingTable.mid(at, 2)) == c)
            readings << readingTable.mid(from, end - from);
        at = readingTable.indexOf(c, from, Qt::CaseSensitive);
    }
    return readings.join(u' ');
}

QString ShownCode(const CharRecord &record)
{
    QString code;
    // Lengths run from 4 down to 1 and each hit overwrites, so the shortest code wins, and between
    // equal lengths the later field wins. With code1 "khk", code2 "k" and code3 "kh", the result
    // is "k".
    for (int length = 4; length >= 1; --length)
        for (const QString *field : {&record.code1, &record.code2, &record.code3})
            if (field->size() == length)
                code = *field;
    return code;
}

int ListedIndex(const QString &list, const QString &c)
{
    const int index = ListIndex(list, c);
    if (!isCharIndex(index) || list[index] == u'\r' || list[index] == u'\n')
        return -1;
    return index;
}

std::optional<CharRecord> CharacterRecord(const ProgramData &data, const QString &c, QString *rootString)
{
    const int index = ListedIndex(data.lists.codeOrder(), c);
    if (index >= 0 && size_t(index) < data.files.charRecords.size()) {
        if (rootString)
            *rootString = RootString(data.rootTable, c);
        return data.files.charRecords[size_t(index)];
    }
    const ExtensionTable &extension = data.extension.table();
    if (const ExtensionTable::Entry *e = extension.find(c)) {
        if (rootString)
            *rootString = e->rootString;
        return extension.record(*e);
    }
    return std::nullopt;
}

CharacterAnalysis AnalyseCharacter(const ProgramData &data, const QString &c)
{
    CharacterAnalysis a;
    a.character = c;
    a.linkCaption = SearchLinkCaption(c);
    a.readings = ReadingsCaption(data.readingTable, c);

    a.charIndex = ListedIndex(data.lists.codeOrder(), c);
    // The size_t cast turns -1 into a huge value, so a missing index and an index past charRecords
    // both end as -1.
    if (size_t(a.charIndex) >= data.files.charRecords.size())
        a.charIndex = -1;
    a.record = CharacterRecord(data, c, &a.rootString);
    if (!a.record) {
        a.shownCode = kNoCode;
        return a;
    }
    a.shownCode = ShownCode(*a.record);
    a.otherCodes = CodesShortestFirst(*a.record);
    a.otherCodes.removeAll(a.shownCode);
    a.marks = MarkRoots(a.rootString, a.shownCode);
    a.codeNote = CodeExceptions::compiledIn().note(c);
    return a;
}

} // namespace zu
