/*
 * Builds the per-character records of strokes.dat. writeStrokeData reads each glyph file in the
 * glyph folder and takes stroke classes from the stroke-order script. When their count disagrees
 * with the glyph, it derives the classes from each stroke's median instead. It then passes glyph,
 * decomposition, classes and dictionary code to strokeSource. strokeSource copies outlines and
 * medians and maps each stroke to the index of the root that takes it. When the code ends in an
 * identification letter, it also records that letter's key, the shape, and the stroke that
 * identificationStroke picks.
 */
#include "glyphs/StrokeData.h"

#include "decompose/RootChart.h"
#include "decompose/StrokeGeometry.h"
#include "decompose/WubiCoding.h"
#include "sources/StrokeOrders.h"
#include "sources/WubiDictionary.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace zu::datagen {
namespace {

bool isFlowRoot(const RootUse &r)
{
    return r.root == QStringLiteral("辶") || r.root == QStringLiteral("廴");
}

// The code's identification letter: a split of two or three roots (not one
// root that is the whole character) has one letter more than it has roots.
QChar identificationLetter(const Decomposition &d)
{
    const qsizetype k = d.coded.size();
    // Two or three coded roots with a code one letter longer give that last letter. A character of
    // one root, four coded roots, or a code of any other length gives a null QChar.
    if (d.roots.size() < 2 || k > 3 || d.code.size() != k + 1)
        return {};
    return d.code.back();
}

} // namespace

int identificationStroke(const Decomposition &d, const QString &classes)
{
    const QChar id = identificationLetter(d);
    if (id.isNull())
        return -1;
    const QChar zone = zoneOfKey(id);
    // The search starts from the last coded root. When that root is 辶 or 廴 and an earlier coded
    // root exists, the earlier root is put in front so it is searched first.
    QList<const RootUse *> candidates{&d.roots[d.coded.back()]};
    if (isFlowRoot(*candidates.first()) && d.coded.size() >= 2)
        candidates.prepend(&d.roots[d.coded[d.coded.size() - 2]]);
    for (const RootUse *r : candidates)
        for (qsizetype i = r->strokes.size() - 1; i >= 0; --i) {
            const int s = r->strokes[i];
            if (s < classes.size() && classes[s] == zone)
                return s;
        }
    // When no stroke matches, the result falls back to the last stroke of the last coded root,
    // which is the final candidate.
    return candidates.last()->strokes.isEmpty() ? -1 : candidates.last()->strokes.last();
}

StrokeSource strokeSource(const QString &ch, const HanziGlyph &glyph, const Decomposition &d,
                          const QString &classes, const QString &dictionaryCode)
{
    StrokeSource s;
    s.character = ch.toUcs4().value(0);
    for (const HanziStroke &stroke : glyph.strokes) {
        s.outlines << stroke.outline;
        s.medians << stroke.median;
        // Every stroke starts unassigned (-1). A character without roots keeps only its glyph, and
        // strokes that no root claims stay -1.
        s.strokeRoots << -1;
    }
    if (d.roots.isEmpty())
        return s;
    for (qsizetype r = 0; r < d.roots.size(); ++r) {
        const RootUse &use = d.roots[r];
        s.roots << StrokeRoot{use.root, use.key, use.column, d.coded.contains(int(r))};
        for (int stroke : use.strokes)
            if (stroke >= 0 && stroke < s.strokeRoots.size())
                s.strokeRoots[stroke] = int(r);
    }
    s.splitCode = d.code;
    s.dictionaryCode = dictionaryCode;
    // An empty dictionary code never counts as an exception.
    s.codeException = !dictionaryCode.isEmpty() && d.code != dictionaryCode;
    const QChar id = identificationLetter(d);
    if (!id.isNull()) {
        s.identificationKey = id;
        s.shape = CharacterShape(positionOfKey(id));
        s.identificationStroke = identificationStroke(d, classes);
    }
    return s;
}

void writeStrokeData(const Inputs &inputs, const QHash<QString, Decomposition> &decompositions)
{
    const WubiDictionary dict = loadWubiDictionary(inputs.wubiDictionary);
    const StrokeOrders orders = loadStrokeOrders(inputs.cncharOrderScript());
    const QDir dir(inputs.hanziWriterDir());
    std::vector<StrokeSource> sources;
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // chopped(5) removes ".json". Only names of exactly one code point are characters.
        const QString ch = file.chopped(5);
        if (ch.toUcs4().size() != 1)
            continue; // package.json
        const std::optional<HanziGlyph> glyph = loadHanziGlyph(dir.path(), ch);
        if (!glyph)
            continue;
        QString classes = classTextToLetters(orders.classes(ch));
        // Classes from the stroke order are used only when there is one letter per glyph stroke.
        if (classes.size() != glyph->strokes.size()) {
            classes.clear();
            for (const HanziStroke &stroke : glyph->strokes)
                classes += strokeClassOfMedian(stroke.median);
        }
        // A character without a split gets a default Decomposition from value(), so only its glyph
        // is written.
        sources.push_back(strokeSource(ch, *glyph, decompositions.value(ch), classes, dict.fullCode(ch)));
    }
    QFile out(inputs.outDir + "/" + StrokeFile::fileName);
    // The count is taken here because sources is moved into writeStrokeFile.
    const qsizetype count = qsizetype(sources.size());
    if (!out.open(QIODevice::WriteOnly) || !writeStrokeFile(out, std::move(sources)))
        throw std::runtime_error("cannot write " + out.fileName().toStdString());
    std::printf("strokes: %lld characters, %lld bytes\n", qint64(count), qint64(out.size()));
}

} // namespace zu::datagen
