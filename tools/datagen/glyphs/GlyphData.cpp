/*
 * Builds the main set's glyph data. It decomposes every character, writes three reports, renders
 * each glyph into a picture and fills the record's colouring seeds. It stores the pictures in
 * pinyin order with an offset list, and writes the root table in code order as two files that must
 * reassemble into the table. It then draws the root sheet and keyboard at two scales, the root
 * cards and a legend. The strip previews run last because they read back the glyph file written
 * earlier.
 */
#include "glyphs/GlyphData.h"

#include "analysis/ComponentStrip.h"
#include "data/GlyphStore.h"
#include "data/RootTable.h"
#include "decompose/ConsistencyCheck.h"
#include "decompose/Decomposer.h"
#include "decompose/DecompositionReport.h"
#include "glyphs/ChartRoots.h"
#include "glyphs/GlyphPicture.h"
#include "glyphs/GlyphSeeds.h"
#include "glyphs/KeyboardPicture.h"
#include "glyphs/RootGlyphs.h"
#include "glyphs/RootSheet.h"
#include "glyphs/RootTableFiles.h"
#include "glyphs/StrokeData.h"
#include "sources/HanziWriterData.h"

#include <QFile>
#include <QPainter>

#include <cstdio>
#include <stdexcept>

namespace zu::datagen {
namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure, the same as a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Previews of the component strip for a few characters, painted from the
// written records as the program paints them, each row with the character, its
// coded roots and its full code: reports/strips.png.
void writeStripPreviews(const Inputs &inputs, const CharacterSet &set,
                        const QHash<QString, Decomposition> &decompositions, const std::vector<qint32> &offsets)
{
    const QString sample = QStringLiteral("国我建这载的中王车");
    const int label = 72;
    // Each row takes the strip's height plus a one-pixel gap that shows the background. The last
    // gap is dropped, so nine sample characters give 9·(h+1)−1 pixels.
    QImage sheet(label + kStripSize.width(), int(sample.size()) * (kStripSize.height() + 1) - 1, QImage::Format_RGB32);
    sheet.fill(QColor(236, 238, 240));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (qsizetype i = 0; i < sample.size(); ++i) {
        const QString ch = sample.mid(i, 1);
        const int y = int(i) * (kStripSize.height() + 1);
        const Decomposition d = decompositions.value(ch);
        QStringList roots;
        for (const RootUse &u : d.codedRoots())
            roots << u.root;
        // A negative index means the character is not in the set. Its row then shows only the
        // character and roots, with no code and no strip.
        const int code = set.codeIndex(ch);
        p.setPen(Qt::black);
        p.setFont(rootFont(30));
        p.drawText(QRect(0, y + 8, label, 44), Qt::AlignCenter, ch);
        p.setFont(rootFont(14));
        p.drawText(QRect(0, y + 56, label, 20), Qt::AlignCenter, roots.join(' '));
        p.setPen(QColor(90, 96, 104));
        p.drawText(QRect(0, y + 78, label, 20), Qt::AlignCenter, code < 0 ? QString() : set.records[size_t(code)].code1);
        // The picture is read back from the glyph file already written, so the preview also checks
        // the stored bytes and offsets.
        const std::optional<QImage> picture =
            LoadGlyphPicture(inputs.outDir + "/" + DataFileNames::glyphs, offsets, set.pinyinIndex(ch));
        if (!picture || code < 0)
            continue;
        // Painted by the program's own strip code, so the preview is what a learner sees.
        QImage strip = BlankStrip();
        // One copy per coded root; d.coded.size() is the number of copies painted.
        PaintCopies(strip, *picture, int(d.coded.size()), set.records[size_t(code)]);
        p.drawImage(label, y, strip);
    }
    p.end();
    if (!sheet.save(inputs.reportsDir() + "/strips.png"))
        throw std::runtime_error("cannot write the strip previews");
}

} // namespace

QHash<QString, Decomposition> buildGlyphData(const Inputs &inputs, CharacterSet &set)
{
    const QHash<QString, Decomposition> decompositions = decomposeAll(inputs, set);
    writeDecompositionReport(inputs, set, decompositions);
    writeInconsistencyReport(inputs, set, decompositions);
    writeCodeExceptionList(inputs, set, decompositions);

    // Glyph pictures and seeds, in pinyin order (the order of pppict.dll).
    QByteArray store;
    std::vector<qint32> offsets;
    int folded = 0;
    int unreached = 0;
    // Any character without outlines stops the whole build, since every record of the picture
    // store must be present.
    for (const QString &ch : set.pinyinOrder) {
        const std::optional<HanziGlyph> glyph = loadHanziGlyph(inputs.hanziWriterDir(), ch);
        if (!glyph)
            throw std::runtime_error("no glyph outlines for " + ch.toStdString());
        const Decomposition d = decompositions.value(ch);
        GlyphPicture picture = renderGlyphPicture(*glyph, d);
        folded += foldStrayPieces(picture, d);
        // placeSeeds writes the seed block into the character's record in set, which is why set is
        // taken non-const.
        unreached += placeSeeds(picture, d, set.records[size_t(set.codeIndex(ch))]);
        store += glyphRecordBytes(picture);
        // Each offset is taken after its record is appended, so it marks that record's end.
        // Records of 300 and 250 bytes give offsets 300 and 550, and record i starts at offset
        // i−1, or at 0 for the first.
        offsets.push_back(qint32(store.size()));
    }
    writeFile(inputs.outDir + "/" + DataFileNames::glyphs, store);
    QFile offsetFile(inputs.outDir + "/" + DataFileNames::glyphOffsets);
    if (!offsetFile.open(QIODevice::WriteOnly) || !writeGlyphOffsets(offsetFile, offsets))
        throw std::runtime_error("cannot write " + offsetFile.fileName().toStdString());
    std::printf("glyph pictures: %lld bytes; %d stray pixels folded, %d unreached\n", qint64(store.size()), folded,
                unreached);

    // The root table, in code order.
    QString table;
    for (const QString &ch : set.codeOrder)
        table += rootTableEntry(ch, decompositions.value(ch));
    const RootFiles files = splitRootTable(table);
    writeFile(inputs.outDir + "/" + DataFileNames::rootBytes, files.rootBytes);
    QFile pieces(inputs.outDir + "/" + DataFileNames::textPieces);
    if (!pieces.open(QIODevice::WriteOnly) || !writeTextPieces(pieces, files.textPieces))
        throw std::runtime_error("cannot write " + pieces.fileName().toStdString());
    // Checked before any picture is drawn, so a root table that does not round-trip writes no
    // pictures.
    if (assembleRootTable(files.rootBytes, files.textPieces) != table)
        throw std::runtime_error("the root files do not assemble into the root table");

    const KeyRoots keyRoots = chartKeyRoots(inputs.hanziWriterDir());
    // A text root with no font glyph only triggers a warning. drawRootText leaves such a root
    // blank instead of failing.
    for (const QList<RootPicture> &row : keyRoots)
        for (const RootPicture &root : row)
            if (root.outline.isEmpty() && !rootFontCovers(root.text))
                std::printf("root %s has no glyph in the root font\n", qPrintable(root.text));
    // Each picture once for ordinary screens and once at twice the pixels for
    // high-resolution ones ("@2x", as Qt names them).
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        if (!drawRootSheet(keyRoots, scale).save(inputs.picturesDir() + "/rootsheet" + suffix))
            throw std::runtime_error("cannot write the root sheet");
        if (!drawKeyboard(keyRoots, scale).save(inputs.picturesDir() + "/keyboard" + suffix))
            throw std::runtime_error("cannot write the keyboard picture");
    }
    writeFile(inputs.picturesDir() + "/rootnames.txt", rootSheetLegend(keyRoots).toUtf8());
    if (!drawRootCards(keyRoots).save(inputs.picturesDir() + "/rootcards.png"))
        throw std::runtime_error("cannot write the root cards");

    writeStripPreviews(inputs, set, decompositions, offsets);
    return decompositions;
}

} // namespace zu::datagen
