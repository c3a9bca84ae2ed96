/*
 * Builds the JSON objects of the command-line answers for a character or a phrase, and turns each
 * object into one compact line. CharacterJson runs AnalyseCharacter, then builds the readings with
 * ReadingJson, the codes with CodeKind, the roots with rootsJson and the flags from the split
 * report. Every text taken from the data or the command line passes through PrintableText.
 * rootsJson joins three sources: the named roots, the decomposition report's line for the
 * character and the stroke table. PhraseJson looks up each character's full code in the phrase
 * table, builds the rule code from them and takes "found" from AnswerCodeQuery, so the JSON and
 * the text answer agree.
 */
#include "analysis/AnswerJson.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/PhraseCodes.h"
#include "analysis/QueryReport.h"
#include "analysis/SplitReport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zu {
namespace {

// Each string goes through PrintableText; an empty list gives an empty array.
QJsonArray stringArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &s : list)
        array.append(PrintableText(s));
    return array;
}

// The root string's pairs ("k0h7" → k0, h7), as RootMarks reads them.
QStringList rootPairs(const QString &rootString)
{
    QStringList pairs;
    for (const RootMark &m : MarkRoots(rootString, QStringLiteral("zzzz")))
        pairs << m.root;
    return pairs;
}

// One object per named root, in the order NamedRoots returns them; stroke fields are added only
// when the report's split can be matched to these roots.
QJsonArray rootsJson(const ProgramData &data, const QString &c, const QString &fullCode,
                     const CharacterJsonSources &sources)
{
    const std::vector<NamedRoot> roots = NamedRoots(data, c, fullCode, sources.rootLegend);
    // The report's strokes belong to these roots only when it splits c into
    // the same pairs as the root table.
    const SplitLine split = sources.splits.line(c);
    const QString strokes = StrokesOf(sources.strokeTable, c);
    QStringList pairs;
    for (const NamedRoot &r : roots)
        pairs << r.pair;
    // A prefix match: the report may list more pairs than there are named roots, but the first
    // ones must be equal (roots k0, h7 against "k0h7…" match). The size check keeps
    // split.rootStrokes[i] in range for every root.
    const bool strokesKnown = split.found && rootPairs(split.rootString).mid(0, pairs.size()) == pairs
                              && split.rootStrokes.size() >= qsizetype(roots.size());

    QJsonArray array;
    for (size_t i = 0; i < roots.size(); ++i) {
        QJsonObject root{{QStringLiteral("name"), PrintableText(roots[i].name)},
                         {QStringLiteral("key"), PrintableText(roots[i].key)},
                         {QStringLiteral("pair"), PrintableText(roots[i].pair)}};
        if (strokesKnown) {
            // The kinds come from the stroke table, which lacks a few
            // characters (镕): then only the indices are given.
            QString kinds;
            QJsonArray indices;
            bool kindsKnown = true;
            // Once an index falls outside the character's strokes, kindsKnown stays false and the
            // partial kinds are dropped, but every index is still listed. With strokes "丨乙一", the
            // indices [1,3] give "strokeIndices" only.
            for (int index : split.rootStrokes[qsizetype(i)]) {
                indices.append(index);
                kindsKnown = kindsKnown && index >= 0 && index < strokes.size();
                if (kindsKnown)
                    kinds += strokes[index];
            }
            if (kindsKnown)
                root.insert(QStringLiteral("strokes"), PrintableText(kinds));
            root.insert(QStringLiteral("strokeIndices"), indices);
        }
        array.append(root);
    }
    return array;
}

} // namespace

// Length 4 or more never reaches the array, so its index stays 0..2: "kh" has size 2 and gives
// simple[1], "二级简码". An empty short code gives a null string.
QString CodeKind(const QString &code, bool isFullCode)
{
    if (isFullCode || code.size() >= 4)
        return QStringLiteral("full");
    static const QString simple[] = {QStringLiteral("一级简码"), QStringLiteral("二级简码"),
                                     QStringLiteral("三级简码")};
    return code.isEmpty() ? QString() : simple[code.size() - 1];
}

QJsonObject ReadingJson(const QString &toned)
{
    // Pinyin writes the tone as a combining mark over a vowel: macron 1,
    // acute 2, caron 3, grave 4; a syllable without one has the neutral tone.
    int tone = 5;
    QString toneless;
    // NFD splits a marked vowel into the letter and a separate combining mark, so the mark is
    // caught here and dropped. "lǜ" becomes l, u, U+0308, U+0300: tone 4, and the diaeresis is
    // kept and recomposed by NFC into "lü".
    for (const QChar ch : toned.normalized(QString::NormalizationForm_D)) {
        switch (ch.unicode()) {
        case 0x0304: tone = 1; continue;
        case 0x0301: tone = 2; continue;
        case 0x030C: tone = 3; continue;
        case 0x0300: tone = 4; continue;
        case 0x0261: toneless += u'g'; continue; // the tables' script ɡ
        default: toneless += ch;
        }
    }
    return {{QStringLiteral("toned"), PrintableText(toned)},
            {QStringLiteral("toneless"), PrintableText(toneless.normalized(QString::NormalizationForm_C))},
            {QStringLiteral("tone"), tone}};
}

QJsonObject CharacterJson(const ProgramData &data, const QString &c, const CharacterJsonSources &sources)
{
    const CharacterAnalysis a = AnalyseCharacter(data, c);
    QJsonArray readings;
    for (const QString &r : a.readings.split(u' ', Qt::SkipEmptyParts))
        readings.append(ReadingJson(r));

    QJsonArray codes;
    QJsonArray roots;
    QJsonArray flags;
    // For an unknown character, codes, roots and flags stay empty arrays, and shownCode is an
    // empty string rather than kNoCode.
    if (a.known()) {
        const CharRecord &record = *a.record; // beyond the 6,764 too
        for (const QString &code : AllCodes(record))
            codes.append(QJsonObject{{QStringLiteral("code"), PrintableText(code)},
                                     {QStringLiteral("kind"), CodeKind(code, code == record.code1)}});
        roots = rootsJson(data, c, record.code1, sources);
        flags = stringArray(sources.splits.line(c).flags);
    }
    return {{QStringLiteral("character"), PrintableText(c)},
            {QStringLiteral("found"), a.known()},
            {QStringLiteral("readings"), readings},
            {QStringLiteral("codes"), codes},
            {QStringLiteral("shownCode"), a.known() ? PrintableText(a.shownCode) : QString()},
            {QStringLiteral("roots"), roots},
            {QStringLiteral("flags"), flags},
            {QStringLiteral("search"), PrintableText(sources.searchAddress)}};
}

QJsonObject PhraseJson(const PhraseTable &table, const QString &phrase)
{
    const QStringList characters = SplitCharacters(phrase);
    QJsonArray perCharacter;
    QStringList fullCodes, uncoded;
    for (const QString &c : characters) {
        const QString code = table.fullCode(c);
        fullCodes << code;
        // fullCodes keeps the empty entries so that PhraseRuleCode sees each position and gives an
        // empty rule. A repeated uncoded character ("人人") is listed once.
        if (code.isEmpty() && !uncoded.contains(c))
            uncoded << c;
        perCharacter.append(QJsonObject{{QStringLiteral("character"), PrintableText(c)},
                                        {QStringLiteral("fullCode"), PrintableText(code)}});
    }
    const QString rule = PhraseRuleCode(fullCodes);
    return {{QStringLiteral("phrase"), PrintableText(phrase)},
            {QStringLiteral("found"), AnswerCodeQuery(table, phrase).found},
            {QStringLiteral("dictionary"), stringArray(table.codesOf(phrase))},
            {QStringLiteral("rule"), rule.isEmpty() ? QJsonValue() : QJsonValue(PrintableText(rule))},
            {QStringLiteral("characters"), perCharacter},
            {QStringLiteral("uncoded"), stringArray(uncoded)}};
}

QString JsonLine(const QJsonObject &object)
{
    // Compact output holds no line breaks, so each object ends up on exactly one line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

} // namespace zu
