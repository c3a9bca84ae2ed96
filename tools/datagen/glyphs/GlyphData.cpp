#include "glyphs/GlyphData.h"

#include "data/Gbk.h"
#include "data/RootTable.h"
#include "decompose/Decomposer.h"
#include "decompose/RootChart.h"
#include "glyphs/GlyphPicture.h"
#include "glyphs/GlyphSeeds.h"
#include "glyphs/KeyboardPicture.h"
#include "glyphs/RootGlyphs.h"
#include "glyphs/RootSheet.h"
#include "glyphs/RootTableFiles.h"
#include "glyphs/StripColouring.h"
#include "sources/HanziWriterData.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <cstdio>
#include <stdexcept>

namespace zu::datagen {
namespace {

// ---- Stand-ins until the table and decomposition steps land -------------------

// GB 2312's characters in code order and 镕, used for both orders.
QStringList standInCharacterLists()
{
    QStringList chars;
    for (int hi = 0xB0; hi <= 0xF7; ++hi)
        for (int lo = 0xA1; lo <= 0xFE; ++lo) {
            if (hi == 0xD7 && lo >= 0xFA)
                continue;
            const char bytes[2] = {char(hi), char(lo)};
            chars << gbk::decode(QByteArray(bytes, 2));
        }
    chars << QStringLiteral("镕");
    return chars;
}

// -------------------------------------------------------------------------------

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a PNG picture");
    return bytes;
}

// The glyph picture with its inks as a palette picture: exact colours, small PNG.
QImage paletteGlyph(const GlyphPicture &picture)
{
    QList<QRgb> palette{qRgb(255, 255, 255)};
    for (QRgb ink : picture.rootInk)
        if (!palette.contains(ink | ~RGB_MASK))
            palette << (ink | ~RGB_MASK);
    return picture.image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

struct GlyphResult {
    QString character;
    Decomposition decomposition;
    QImage picture;
    int folded = 0;
    int unreached = 0;
};

void writeStripPreviews(const Inputs &inputs, const QList<GlyphResult> &results, const CharacterSet &set)
{
    const QString sample = QStringLiteral("国我建这载的中王车");
    const int label = 44;
    QImage sheet(label + kStripWidth, sample.size() * (kStripHeight + 1), QImage::Format_RGB32);
    sheet.fill(QColor(236, 238, 240));
    QPainter p(&sheet);
    for (qsizetype i = 0; i < sample.size(); ++i) {
        const QString ch = sample.mid(i, 1);
        const int y = int(i) * (kStripHeight + 1);
        p.setPen(Qt::black);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(26);
        p.setFont(font);
        p.drawText(QRect(0, y, label, kStripHeight), Qt::AlignCenter, ch);
        const int pinyin = set.pinyinIndex(ch);
        const int code = set.codeIndex(ch);
        if (pinyin < 0 || code < 0)
            continue;
        const GlyphResult &r = results[pinyin];
        p.drawImage(label, y,
                    paintComponentStrip(r.picture, set.records[size_t(code)], int(r.decomposition.coded.size())));
    }
    p.end();
    sheet.save(inputs.reportsDir() + "/strips.png");
}

} // namespace

void buildGlyphData(const Inputs &inputs, CharacterSet &set)
{
    if (set.codeOrder.isEmpty()) {
        set.codeOrder = standInCharacterLists();
        set.pinyinOrder = set.codeOrder;
    }

    const QHash<QString, Decomposition> decompositions = decomposeAll(inputs, set);
    writeDecompositionReport(inputs, set, decompositions);

    // Glyph pictures and seeds, in pinyin order (the order of pppict.dll).
    QList<GlyphResult> results;
    QByteArray store;
    std::vector<qint32> offsets;
    int folded = 0;
    int unreached = 0;
    for (const QString &ch : set.pinyinOrder) {
        const std::optional<HanziGlyph> glyph = loadHanziGlyph(inputs.hanziWriterDir(), ch);
        if (!glyph)
            throw std::runtime_error("no glyph outlines for " + ch.toStdString());
        GlyphResult r;
        r.character = ch;
        r.decomposition = decompositions.value(ch);
        GlyphPicture picture = renderGlyphPicture(*glyph, r.decomposition);
        r.folded = foldStrayPieces(picture, r.decomposition);
        r.unreached = placeSeeds(picture, r.decomposition, set.records[size_t(set.codeIndex(ch))]);
        r.picture = paletteGlyph(picture);
        store += pngBytes(r.picture);
        offsets.push_back(qint32(store.size()));
        folded += r.folded;
        unreached += r.unreached;
        results << r;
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
        table += rootTableEntry(ch, results[set.pinyinIndex(ch)].decomposition);
    const RootFiles files = splitRootTable(table);
    writeFile(inputs.outDir + "/" + DataFileNames::rootBytes, files.rootBytes);
    QFile pieces(inputs.outDir + "/" + DataFileNames::textPieces);
    if (!pieces.open(QIODevice::WriteOnly) || !writeTextPieces(pieces, files.textPieces))
        throw std::runtime_error("cannot write " + pieces.fileName().toStdString());
    if (assembleRootTable(files.rootBytes, files.textPieces) != table)
        throw std::runtime_error("the root files do not assemble into the root table");

    KeyRoots keyRoots;
    for (const RootChartEntry &e : rootChart()) {
        QStringList &row = keyRoots[size_t(keyRow(e.key))];
        while (row.size() <= e.column)
            row << QString();
        row[e.column] = e.root;
        if (!rootFontCovers(e.root))
            std::printf("root %s has no glyph in the root font\n", qPrintable(e.root));
    }
    if (!drawRootSheet(keyRoots).save(inputs.picturesDir() + "/rootsheet.png"))
        throw std::runtime_error("cannot write the root sheet");
    if (!drawKeyboard(keyRoots).save(inputs.picturesDir() + "/keyboard.png"))
        throw std::runtime_error("cannot write the keyboard picture");

    writeStripPreviews(inputs, results, set);
}

} // namespace zu::datagen
