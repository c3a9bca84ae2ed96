// The compiled glyph data, character by character for all 6,764: the picture
// record loads, the root table has the character's marks, and the strip
// coloured from the stored seeds, copy by copy as the program does it,
// recolours every pixel of the coded roots and no other pixel.

#include "analysis/ComponentStrip.h"
#include "data/Gbk.h"
#include "glyph/ComponentColouring.h"
#include "data/GlyphStore.h"
#include "data/ProgramData.h"
#include "data/RootTable.h"
#include "data/StringTables.h"

#include <QFile>
#include <QTest>

using namespace zu;

namespace {

// The key letters of the pairs that follow ch in the root table.
QString rootKeys(const QString &table, const QString &ch)
{
    const qsizetype at = table.indexOf(ch);
    if (at < 0)
        return {};
    QString keys;
    for (qsizetype i = at + 1; i + 1 < table.size() && keys.size() < 4; i += 2) {
        const QChar letter = table[i];
        const QChar digit = table[i + 1];
        if (letter < u'a' || letter > u'y' || digit < u'0' || digit > u'9')
            break;
        keys += letter;
    }
    return keys;
}

int usedPoints(const CharRecord &r, int group)
{
    int n = 0;
    while (n < kSeedPoints && r.seedX(n, group) >= 1 && r.seedY(n, group) >= 1)
        ++n;
    return n;
}

} // namespace

class TestCompiledGlyphs : public QObject {
    Q_OBJECT
    ProgramData data;
    QString store;

private slots:
    void initTestCase()
    {
        data = ProgramData::load(StringTables::fromDirectory(ZU_BUILD_DIR "/strings"), ZU_BUILD_DIR);
        store = data.appDir + DataFileNames::glyphs;
        QCOMPARE(data.lists.pinyinOrder().size(), 6766);
        QCOMPARE(data.lists.codeOrder().size(), 6766);
    }

    // zgdata.dll is exactly the size start-up reads, the root text fills it up to
    // the odd last byte, and both pieces fit a counted string.
    void rootFilesHaveTheirSizes()
    {
        QFile zg(data.appDir + DataFileNames::rootBytes);
        QVERIFY(zg.open(QIODevice::ReadOnly));
        QCOMPARE(zg.size(), qint64(kRootBytesSize));
        QCOMPARE(assembleRootSource(data.files.rootBytes, {}).size(), qsizetype(kRootBytesSize / 2));
        for (int p : {2, 3})
            QVERIFY(gbk::encode(data.files.textPieces.piece[size_t(p)]).size() < 65535);
        QVERIFY(data.rootTable.size() > 6764 * 3);
    }

    void everyCharacterColoursRootByRoot()
    {
        QStringList problems;
        for (int n = 0; n < 6764; ++n) {
            const QString ch = data.lists.pinyinOrder().mid(n, 1);
            const QString problem = checkCharacter(ch, n);
            if (!problem.isEmpty())
                problems << ch + ": " + problem;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 characters fail, the first ones:\n")
                                                    .arg(problems.size())
                                                + problems.mid(0, 30).join('\n')));
    }

private:
    // What is wrong with the character at pinyin-order index n, or nothing.
    QString checkCharacter(const QString &ch, int n) const
    {
        const int code = data.lists.CodeOrderIndex(ch);
        if (code < 0)
            return "not in the code-order list";
        const CharRecord &record = data.files.charRecords[size_t(code)];

        const std::optional<QImage> loaded = LoadGlyphPicture(store, data.files.glyphOffsets, n);
        if (!loaded)
            return "no picture";
        const QImage picture = loaded->convertToFormat(QImage::Format_RGB32);
        if (picture.width() > 108 || picture.height() > 107)
            return "picture too large";

        const QString keys = rootKeys(data.rootTable, ch);
        if (keys.isEmpty())
            return "no root mark";
        const int groups = int(keys.size());

        // Each used group's seeds all lie on one dark ink, a different one per group.
        QList<QRgb> inks;
        for (int g = 0; g < kSeedGroups; ++g) {
            const int used = usedPoints(record, g);
            for (int i = used; i < kSeedPoints; ++i)
                if (record.seedX(i, g) != 0 || record.seedY(i, g) != 0)
                    return QStringLiteral("group %1: unused point %2 not (0, 0)").arg(g).arg(i);
            if (g >= groups) {
                if (used > 0)
                    return QStringLiteral("seeds for group %1, which has no mark").arg(g);
                continue;
            }
            if (used == 0)
                return QStringLiteral("group %1 has no seed").arg(g);
            const QRgb ink = picture.pixel(SeedPixel(record.seedX(0, g)), SeedPixel(record.seedY(0, g)));
            if (qGray(ink) >= 96)
                return QStringLiteral("group %1: seed off the strokes").arg(g);
            for (int i = 1; i < used; ++i)
                if (picture.pixel(SeedPixel(record.seedX(i, g)), SeedPixel(record.seedY(i, g))) != ink)
                    return QStringLiteral("group %1: seeds on different inks").arg(g);
            if (inks.contains(ink))
                return QStringLiteral("group %1 shares its ink with an earlier group").arg(g);
            inks << ink;
        }

        // The glyph looks black on white.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                if (c != 0xFFFFFFFF && qGray(c) >= 96)
                    return QStringLiteral("pixel (%1, %2) is neither white nor dark").arg(x).arg(y);
            }

        // Copy k, painted and coloured by the program's own strip code: groups
        // before k grey, group k green, everything else as painted.
        QImage strip = BlankStrip();
        PaintCopies(strip, picture, groups, record);
        for (int k = 0; k < groups; ++k)
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb c = picture.pixel(x, y);
                    const qsizetype g = inks.indexOf(c);
                    const QRgb expected = g < 0 || g > k ? c : g == k ? kHighlightColour : kEarlierRootColour;
                    if (strip.pixel(108 * k + x, y) != expected)
                        return QStringLiteral("copy %1, pixel (%2, %3) coloured wrongly").arg(k).arg(x).arg(y);
                }
        return {};
    }
};

QTEST_MAIN(TestCompiledGlyphs)
#include "tst_compiledglyphs.moc"
