#include "tables/TextTables.h"

#include "sources/PinyinReadings.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace zu::datagen {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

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
    return reading.replace(u'g', QChar(0x0261));
}

QStringList splitAtLines(const QString &table, int count)
{
    QStringList pieces;
    qsizetype start = 0;
    for (int k = 1; k <= count; ++k) {
        qsizetype end = table.size();
        if (k < count) {
            // The first line end at or after the k-th share of the text, but at
            // least one line past the previous piece while lines remain.
            const qsizetype target = std::max(table.size() * k / count, start);
            const qsizetype lf = table.indexOf(u'\n', std::max<qsizetype>(target - 1, start));
            end = lf < 0 ? table.size() : lf + 1;
        }
        pieces << table.mid(start, end - start);
        start = end;
    }
    return pieces;
}

} // namespace zu::datagen
