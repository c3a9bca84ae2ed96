/*
 * Builds what the drills ask for from the program data. This covers zone lookups over kZoneKeys,
 * root cells read off the root sheet image by their ink, the root drill's item order, the key
 * verses, the characters' frequency order and the character levels cut from it, and the learner's
 * own list. kZoneKeys is the shared index: a key's place in it gives its zone, its verse and the
 * sort letter used for simple codes. CharacterLevels slices the list that FrequencyOrder returns,
 * so that list must be built first.
 */
#include "practice/DrillItems.h"

#include "analysis/QueryReport.h"

#include <QSet>

#include <algorithm>

namespace zu::practice {

int KeyZone(QChar key)
{
    // Example: 'h' is at index 5, so 5/5+1 gives zone 2, and 'x' at index 24 gives zone 5. 'z' or
    // an upper-case letter is not found and gives 0.
    const qsizetype i = kZoneKeys.indexOf(key);
    return i < 0 ? 0 : int(i / 5 + 1);
}

RootCell RootCell::fromId(const QString &id)
{
    RootCell c;
    // An id shorter than two characters gives a null key and column 0. A tail that is not a number
    // also reads as column 0, so "gx" becomes "g0".
    if (id.size() >= 2) {
        c.key = id.front();
        c.column = id.mid(1).toInt();
    }
    return c;
}

QList<RootCell> RootCells(const QImage &rootSheet, int cellSize, int columns)
{
    QList<RootCell> cells;
    // The rows are fixed at 25, and row r stands for the letter 'a'+r, so rows follow the
    // alphabet, not zone order. A cell counts as inked when any pixel of it that lies inside the
    // image has a gray below 200. Pixels past the image's edge are skipped, so cells wholly
    // outside the image are never added.
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < columns; ++column) {
            bool inked = false;
            for (int y = row * cellSize; y < (row + 1) * cellSize && !inked; ++y)
                for (int x = column * cellSize; x < (column + 1) * cellSize && !inked; ++x)
                    if (y < rootSheet.height() && x < rootSheet.width() && qGray(rootSheet.pixel(x, y)) < 200)
                        inked = true;
            if (inked)
                cells.append({QChar(u'a' + row), column});
        }
    return cells;
}

// Keys are walked in zone order and cells in their given order under each key. Example: with zone
// 1 and cells g1, f0, g0, the result is g0, f0, g1.
QStringList RootDrillItems(const QList<RootCell> &cells, int zone)
{
    QStringList mains, others;
    for (const QChar key : kZoneKeys) {
        if (zone != 0 && KeyZone(key) != zone)
            continue;
        for (const RootCell &c : cells) {
            if (c.key != key)
                continue;
            (c.column == 0 ? mains : others) << c.id();
        }
    }
    return mains + others;
}

QString KeyVerse(QChar key)
{
    // The 25 verses every Wubi 86 textbook teaches, in zone order (11 G to 55 X).
    static const char *const verses[25] = {
        "王旁青头戋（兼）五一", "土士二干十寸雨", "大犬三羊古石厂", "木丁西", "工戈草头右框七",
        "目具上止卜虎皮", "日早两竖与虫依", "口与川，字根稀", "田甲方框四车力", "山由贝，下框几",
        "禾竹一撇双人立，反文条头共三一", "白手看头三二斤", "月彡（衫）乃用家衣底", "人和八，三四里",
        "金勺缺点无尾鱼，犬旁留乂儿一点夕，氏无七（妻）",
        "言文方广在四一，高头一捺谁人去", "立辛两点六门疒（病）", "水旁兴头小倒立", "火业头，四点米",
        "之字军盖建道底，摘礻（示）衤（衣）",
        "已半巳满不出己，左框折尸心和羽", "子耳了也框向上", "女刀九臼山朝西", "又巴马，丢矢矣",
        "慈母无心弓和匕，幼无力"};
    // A verse's index is the key's place in kZoneKeys, which matches the table's zone order. A key
    // outside kZoneKeys gives an empty string.
    const qsizetype i = kZoneKeys.indexOf(key);
    return i < 0 ? QString() : QString::fromUtf8(verses[i]);
}

QString CodeOrderChar(const CharLists &lists, int index)
{
    return isCharIndex(index) && index < lists.codeOrder().size() ? QString(lists.codeOrder()[index]) : QString();
}

QStringList FrequencyOrder(const QString &strokeTable, const CharLists &lists)
{
    QStringList order;
    QSet<QString> seen;
    // Entries are "<character>#<strokes>*\r\n".
    qsizetype start = 0;
    // The table is scanned line by line; the last line needs no newline because end falls back to
    // the table's size. Only text before a '#' on the same line is taken. A line without a '#', or
    // one that starts with it, is skipped.
    while (start < strokeTable.size()) {
        qsizetype end = strokeTable.indexOf(u'\n', start);
        if (end < 0)
            end = strokeTable.size();
        const qsizetype hash = strokeTable.indexOf(u'#', start);
        if (hash > start && hash < end) {
            const QString c = strokeTable.mid(start, hash - start);
            // A character is taken once, at its first line, and only when the code-order lists
            // know it as a character.
            if (lists.CodeOrderIndex(c) >= 0 && isCharIndex(lists.CodeOrderIndex(c)) && !seen.contains(c)) {
                seen.insert(c);
                order << c;
            }
        }
        start = end + 1;
    }
    // Every character the table did not name follows in code order, so each character
    // CodeOrderChar can give appears exactly once.
    for (int i = 0; i < kCharCount; ++i) {
        const QString c = CodeOrderChar(lists, i);
        if (!c.isEmpty() && !seen.contains(c)) {
            seen.insert(c);
            order << c;
        }
    }
    return order;
}

namespace {

// A code's place when codes are ordered along the keyboard's zones.
QString zoneSortKey(const QString &code)
{
    QString key;
    for (const QChar c : code) {
        const qsizetype i = kZoneKeys.indexOf(c);
        // Each letter becomes 'A' plus its place in kZoneKeys, so plain string comparison sorts
        // codes in zone order. A letter outside kZoneKeys maps to 'Z' and sorts last. Example:
        // "ge" gives "AM" and "fd" gives "BC", so "ge" comes first.
        key += QChar(u'A' + (i < 0 ? 25 : int(i))); // z after the root keys
    }
    return key;
}

// The characters having a code of `length` letters, ordered by that code.
QStringList simpleCodeCharacters(const ProgramData &data, int length)
{
    QList<QPair<QString, QString>> found; // sort key, character
    const int n = std::min<int>(kCharCount, int(data.files.charRecords.size()));
    for (int i = 0; i < n; ++i) {
        // Only the first code of the wanted length is taken for each character. Characters whose
        // sort keys tie keep code order through the stable sort.
        for (const QString &code : CodesShortestFirst(data.files.charRecords[size_t(i)]))
            if (code.size() == length) {
                found.append({zoneSortKey(code), CodeOrderChar(data.lists, i)});
                break;
            }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList chars;
    for (const auto &f : found)
        if (!f.second.isEmpty())
            chars << f.second;
    return chars;
}

} // namespace

QList<CharLevel> CharacterLevels(const ProgramData &data, const QStringList &frequencyOrder)
{
    QList<CharLevel> levels;
    const int n = std::min<int>(kCharCount, int(data.files.charRecords.size()));

    CharLevel keyNames{QStringLiteral("键名字（25 个）"), {}};
    for (const QChar key : kZoneKeys) {
        // A key-name character is one whose full code is the key four times, for example "gggg".
        // The first such record in code order is taken, and a key with no such record adds
        // nothing.
        const QString full = QString(4, key);
        for (int i = 0; i < n; ++i)
            if (data.files.charRecords[size_t(i)].code1.trimmed() == full) {
                keyNames.chars << CodeOrderChar(data.lists, i);
                break;
            }
    }
    levels << keyNames;
    const QStringList one = simpleCodeCharacters(data, 1);
    levels << CharLevel{QStringLiteral("一级简码（%1 个）").arg(one.size()), one};
    const QStringList two = simpleCodeCharacters(data, 2);
    levels << CharLevel{QStringLiteral("二级简码（%1 个）").arg(two.size()), two};
    // The last step may be shorter. Example: 6,764 characters give 68 levels, and the last one is
    // titled 6701–6764.
    for (qsizetype from = 0; from < frequencyOrder.size(); from += 100) {
        const qsizetype to = std::min<qsizetype>(from + 100, frequencyOrder.size());
        levels << CharLevel{QStringLiteral("常用字 %1–%2").arg(from + 1).arg(to), frequencyOrder.mid(from, to - from)};
    }
    return levels;
}

OwnList ParseOwnList(const QString &text, const CharLists &lists, const ExtensionTable &extension)
{
    OwnList out;
    QSet<QString> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString c(text[i]);
        // A surrogate pair is read as one character, so characters outside the Basic Multilingual
        // Plane are looked up whole. A lone surrogate stands on its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c += text[++i];
        if (c.size() == 1 && c.front().isSpace())
            continue;
        // An unknown character adds to leftOut each time it appears, whereas a known one is added
        // only at its first appearance.
        if (!isCharIndex(lists.CodeOrderIndex(c)) && !extension.find(c)) {
            ++out.leftOut;
            continue;
        }
        if (!seen.contains(c)) {
            seen.insert(c);
            out.chars << c;
        }
    }
    return out;
}

} // namespace zu::practice
