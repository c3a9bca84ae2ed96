/*
 * Builds the string-table texts as QString, with each line ended by kLineEnd. The pinyin lines
 * pass through distinctToneless so that readings differing only in tone become one line.
 * splitAtLines then cuts a finished table into pieces of about equal size, each ending at a line
 * end.
 */
#include "tables/TextTables.h"

#include "sources/PinyinReadings.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace zu::datagen {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Keeps the first occurrence of each toneless form, in reading order. For example, the readings
// zhōng and zhòng both reduce to one zhong entry, at the place of zhōng.
QStringList distinctToneless(const QStringList &readings)
{
    QStringList out;
    for (const QString &r : readings) {
        const QString t = tonelessPinyin(r);
        if (!out.contains(t))
            out << t;
    }
    return out;
}

} // namespace

QString strokeTable(const QStringList &chars, const std::function<QString(const QString &)> &strokes)
{
    QString out;
    for (const QString &ch : chars)
        out += ch + u'#' + strokes(ch) + u'*' + kLineEnd;
    return out;
}

QString pinyinTable(const QStringList &leading, const QStringList &others,
                    const FactsByCharacter &facts)
{
    QString out;
    // Leading characters are not sorted. Each keeps its place in the given list and its own
    // reading order.
    for (const QString &ch : leading)
        for (const QString &p : distinctToneless(facts.value(ch).readings))
            out += ch + u'#' + p + u'*' + kLineEnd;

    struct Entry {
        QString syllable;
        int rank;
        int strokes;
        char32_t cp;
        QString ch;
    };
    std::vector<Entry> entries;
    for (const QString &ch : others) {
        const CharacterFacts f = facts.value(ch);
        for (const QString &p : distinctToneless(f.readings))
            entries.push_back({p, f.frequencyRank, f.strokes, ch.toUcs4().value(0), ch});
    }
    // The key ends with the code point, so entries of different characters under one syllable
    // always get a fixed order, even though std::sort is not stable.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::tie(a.syllable, a.rank, a.strokes, a.cp)
               < std::tie(b.syllable, b.rank, b.strokes, b.cp);
    });
    for (const Entry &e : entries)
        out += e.ch + u'#' + e.syllable + u'*' + kLineEnd;
    return out;
}

QString readingTable(const QStringList &chars, const FactsByCharacter &facts)
{
    QString out;
    for (const QString &ch : chars)
        for (const QString &r : facts.value(ch).readings)
            out += ch + withScriptG(r) + kLineEnd;
    return out;
}

QString characterList(const QStringList &chars)
{
    return chars.join(QString()) + kLineEnd;
}

QString withScriptG(QString reading)
{
    // The parameter is taken by value, so replace changes only this copy.
    return reading.replace(u'g', QChar(0x0261));
}

QStringList splitAtLines(const QString &table, int count)
{
    std::vector<qsizetype> lineEnds; // the position after each line's LF
    for (qsizetype lf = table.indexOf(u'\n'); lf >= 0; lf = table.indexOf(u'\n', lf + 1))
        lineEnds.push_back(lf + 1);
    const auto lines = qsizetype(lineEnds.size());

    QStringList pieces;
    qsizetype start = 0;
    qsizetype line = 0; // the first line of the next piece
    for (int k = 1; k < count; ++k) {
        // The piece ends with the first line that reaches its share of the text,
        // but holds at least one line and leaves one for each later piece.
        const qsizetype share = table.size() * k / count;
        qsizetype last = line;
        while (last + 1 < lines && lineEnds[size_t(last)] < share)
            ++last;
        last = std::min(last, lines - 1 - (count - k));
        // last falls below line only when there are fewer lines than pieces. The piece is then
        // empty.
        const qsizetype end = last >= line ? lineEnds[size_t(last)] : start;
        pieces << table.mid(start, end - start);
        start = end;
        // max stops line from moving back when the cap above pulled last below it.
        line = std::max(line, last + 1);
    }
    // The final piece takes the rest, including any text after the last LF.
    pieces << table.mid(start);
    return pieces;
}

} // namespace zu::datagen
