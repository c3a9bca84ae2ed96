/*
 * Builds the extension, the Wubi-coded characters outside the main set, and writes its index and
 * picture files plus a report. buildExtension walks the dictionary and keeps each character that
 * belongsInExtension accepts and whose codes fill and use only a to y. It decomposes only those
 * the glyph package draws. A character gets a picture and root string only when its split's code
 * equals the dictionary's full code; every other miss is counted under a cause from missCause. The
 * written bytes must parse back before either file is written.
 */
#include "glyphs/ExtensionSet.h"

#include "analysis/CharacterAnalysis.h"
#include "data/ExtensionFiles.h"
#include "data/Gbk.h"
#include "decompose/Decomposer.h"
#include "decompose/DecompositionReport.h"
#include "glyphs/GlyphPicture.h"
#include "glyphs/GlyphSeeds.h"
#include "glyphs/RootTableFiles.h"
#include "sources/HanziWriterData.h"
#include "tables/WubiCodes.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>

namespace zu::datagen {
namespace {

// A short write counts as a failure, the same as a failed open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

bool isIdeograph(const QString &ch)
{
    // Accepts exactly one code point of Han script in category Letter_Other; longer strings, or
    // Han-script symbols of any other category, fail.
    const QList<uint> ucs = ch.toUcs4();
    return ucs.size() == 1 && QChar::script(ucs.front()) == QChar::Script_Han
           && QChar::category(ucs.front()) == QChar::Letter_Other;
}

bool onlyCodeLetters(const CharRecord &r)
{
    // Empty codes pass; any letter outside a to y (a digit, or z) rejects the whole record.
    for (const QString *code : {&r.code1, &r.code2, &r.code3})
        for (QChar c : *code)
            if (c < u'a' || c > u'y')
                return false;
    return true;
}

// Why a character has no split that gives the dictionary's code, for the
// check's summary: where its stroke classes came from, and what went wrong.
QString missCause(const Decomposition &d)
{
    const QString source = d.flag.contains(QStringLiteral("stroke classes from the glyph"))
                               ? QStringLiteral("stroke classes guessed from the glyph's shapes")
                               : QStringLiteral("stroke order from cnchar-order");
    // This flag wins over an empty roots list, so a character with both gets this cause rather
    // than its raw flag.
    if (d.flag.contains(QStringLiteral("no split gives the dictionary's code")))
        return source + QStringLiteral(": no split gives the dictionary's code");
    if (d.roots.isEmpty())
        return source + QStringLiteral(": ") + d.flag;
    return source + QStringLiteral(": the split's identification code differs");
}

} // namespace

bool belongsInExtension(const QString &ch, bool inStandardList, bool inKnownSet)
{
    if (inKnownSet || !isIdeograph(ch))
        return false;
    // Characters from the standard list always pass. Any other needs a single UTF-16 unit whose
    // GBK encoding takes two bytes, so characters outside the BMP come only from the list.
    return inStandardList || (ch.size() == 1 && gbk::encodable(ch) && gbk::encode(ch).size() == 2);
}

ExtensionCheck buildExtension(const Inputs &inputs, const CharacterSet &set)
{
    const WubiDictionary dict = loadWubiDictionary(inputs.wubiDictionary);
    const QSet<QString> known(set.codeOrder.cbegin(), set.codeOrder.cend());
    const QSet<QString> standard(set.standardList.cbegin(), set.standardList.cend());

    ExtensionCheck check;
    std::vector<ExtensionCharacter> chars;
    CharacterSet drawn; // the extension's characters that the glyph package draws
    for (auto it = dict.codes.cbegin(); it != dict.codes.cend(); ++it) {
        const QString &ch = it.key();
        if (!belongsInExtension(ch, standard.contains(ch), known.contains(ch)))
            continue;
        ExtensionCharacter c;
        // isIdeograph has already required a single code point, so front() is the whole character.
        c.codePoint = ch.toUcs4().front();
        if (!fillCodes(c.record, ch, dict) || !onlyCodeLetters(c.record))
            continue;
        c.record.text0.clear();
        chars.push_back(c);
        // The glyph is loaded here only to test that it exists; it is loaded again below for
        // characters whose split passes.
        if (loadHanziGlyph(inputs.hanziWriterDir(), ch))
            drawn.codeOrder << ch;
    }
    drawn.codeOrder.sort(); // a fixed order, whatever the dictionary's hash gives
    check.characters = int(chars.size());
    check.withGlyph = int(drawn.codeOrder.size());

    const QHash<QString, Decomposition> splits = decomposeAll(inputs, drawn, false);
    QMap<QString, int> causes;
    QFile report(inputs.reportsDir() + "/extension.tsv");
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error("cannot write " + report.fileName().toStdString());
    QTextStream out(&report);
    out << reportHeader() << '\n';
    for (ExtensionCharacter &c : chars) {
        const QString ch = QString::fromUcs4(&c.codePoint, 1);
        // A character with no split gets no report line and no picture, but stays in chars and is
        // still written.
        if (!splits.contains(ch))
            continue;
        const Decomposition d = splits.value(ch);
        out << reportLine(ch, c.record.code1, ShownCode(c.record), d) << '\n';
        // An empty roots list never counts as a match, even if its code happens to equal code1.
        const bool matches = !d.roots.isEmpty() && d.code == c.record.code1;
        // The bool adds 1 on a match and 0 otherwise, so codeMatches never exceeds split.
        check.codeMatches += matches;
        if (!matches)
            ++causes[missCause(d)];
        if (!d.roots.isEmpty())
            ++check.split;
        // Only a split that passes the code check is shown: a learner is not
        // taught roots that do not give the character's code. The others keep
        // their codes and readings, without a picture.
        if (!matches)
            continue;
        check.shown.insert(ch, d);
        const std::optional<HanziGlyph> glyph = loadHanziGlyph(inputs.hanziWriterDir(), ch);
        GlyphPicture picture = renderGlyphPicture(*glyph, d);
        foldStrayPieces(picture, d);
        placeSeeds(picture, d, c.record);
        // Drops as many leading units as the character has, one for a BMP character, leaving only
        // the entry after the character.
        c.rootString = rootTableEntry(ch, d).mid(ch.size());
        c.picture = glyphRecordBytes(picture);
    }

    QList<QPair<int, QString>> ranked;
    for (auto it = causes.cbegin(); it != causes.cend(); ++it)
        ranked << qMakePair(it.value(), it.key());
    // Largest count first; ties keep the QMap's key order. For example, {"a": 3, "b": 5} gives "5
    // b" and then "3 a".
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[count, cause] : ranked)
        check.causes << QStringLiteral("%1 %2").arg(count).arg(cause);

    const std::optional<ExtensionBytes> bytes = writeExtension(chars);
    if (!bytes)
        throw std::runtime_error("the extension's characters do not fit its file format");
    // The index is checked against the pictures' size before either file is written, so a failed
    // read-back writes neither, although the report file is already on disk.
    if (!ExtensionTable::parse(bytes->index, bytes->pictures.size()))
        throw std::runtime_error("the extension as written does not read back");
    writeFile(inputs.outDir + "/" + ExtensionFileNames::index, bytes->index);
    writeFile(inputs.outDir + "/" + ExtensionFileNames::pictures, bytes->pictures);
    return check;
}

} // namespace zu::datagen
