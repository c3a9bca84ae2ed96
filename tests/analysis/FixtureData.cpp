/*
 * Builds the analysis fixture from the fixture text tables: records for every character, those in
 * kCodes given their codes and one seed per bar, a PNG of the bar picture stored once per glyph
 * except 庚's, and root bytes and text pieces around the root table. Each file is written by the
 * program's own writer into a temporary folder that m_dir owns, then read back through
 * ProgramData::load.
 */
#include "FixtureData.h"

#include "data/CharLists.h"
#include "data/DataFiles.h"
#include "data/RootTable.h"
#include "data/StringTables.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <functional>

namespace zu::test {
namespace {

struct CodeFields {
    const char16_t *character;
    QString code1, code2, code3;
};

// Rows are placed by code-order lookup, so their order here does not matter; characters left out
// keep empty codes.
const CodeFields kCodes[] = {
    {u"甲", "ghjk", "gh", ""},   {u"乙", "abcd", "ab", ""}, {u"丙", "abcd", "ab", ""},
    {u"丁", "abc", "", ""},      {u"戊", "a", "", ""},      {u"己", "xyz", "", ""},
    {u"庚", "c", "", ""},        {u"辛", "kkk", "", ""},    {u"中", "khk", "k", ""},
    {u"国", "lgyi", "l", "lg"},  {u"镕", "qpmh", "", ""},
};

// A file that fails to open skips the writer; otherwise the writer's own result decides.
bool writeFile(const QString &path, const std::function<bool(QIODevice &)> &writer)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && writer(f);
}

} // namespace

const QString &FixtureData::rootTable()
{
    static const QString table = QStringLiteral(
        "甲g1h2乙a1b2c3d4丙a0丁1a2b3戊ab1己z1a2庚c3中k0h0国l0g0y0镕q0p0");
    return table;
}

QPoint FixtureData::barCentre(int group)
{
    // Bar g spans x 8+24g to 24+24g and y 20 to 60, so g = 2 gives (64, 40).
    return QPoint(16 + 24 * group, 40);
}

QImage FixtureData::glyph()
{
    QImage image(108, 107, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int g = 0; g < 4; ++g)
        for (int y = 20; y <= 60; ++y)
            for (int x = 8 + 24 * g; x <= 24 + 24 * g; ++x)
                image.setPixel(x, y, kInk);
    return image;
}

FixtureData::FixtureData() : m_dir(std::make_unique<QTemporaryDir>())
{
    const QString dir = m_dir->path() + '/';
    const StringTables strings = StringTables::fromDirectory(ZU_FIXTURES_DIR "/analysis");
    const CharLists lists(strings.pinyinOrderList(), strings.codeOrderList());

    std::vector<CharRecord> records(kCharCount);
    for (const CodeFields &f : kCodes) {
        // Records are indexed by code-order position: 中, ninth in that list, fills records[8].
        CharRecord &r = records[size_t(lists.CodeOrderIndex(QString::fromUtf16(f.character)))];
        r.code1 = f.code1;
        r.code2 = f.code2;
        r.code3 = f.code3;
        for (int g = 0; g < 4; ++g) {
            const QPoint p = barCentre(g);
            // Seeds are stored at fifteen times the pixel position, so bar 0's seed is (240, 600).
            r.setSeed(0, g, qint16(p.x() * 15), qint16(p.y() * 15));
        }
    }

    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        glyph().save(&buffer, "PNG");
    }
    QByteArray store;
    std::vector<qint32> offsets(kCharCount, 0);
    const int glyphCount = int(lists.pinyinOrder().size()) - 2; // less the CR LF
    for (int n = 0; n < glyphCount; ++n) {
        // 庚 adds no bytes, so its offset equals the one before and its glyph record is empty.
        if (lists.pinyinOrder()[n] != u'庚')
            store += png;
        // Each offset is the store's size after glyph n; the entries past the glyph list repeat
        // the final size.
        offsets[size_t(n)] = qint32(store.size());
    }
    for (size_t n = size_t(glyphCount); n < offsets.size(); ++n)
        offsets[n] = qint32(store.size());

    // The root table sits after 90,766 code units of the root source and before
    // its last 85: filler in zgdata.dll, the table in piece3, filler in piece4.
    QByteArray rootBytes;
    for (int i = 0; i < kRootHeadDropped; ++i)
        rootBytes.append(" \0", 2);
    TextPieces pieces;
    pieces.piece[2] = rootTable();
    pieces.piece[3] = QString(kRootTailDropped, u'.');

    // The && chain stops at the first failed write and leaves m_ok false.
    m_ok = writeFile(dir + DataFileNames::records, [&](QIODevice &d) { return writeCharRecords(d, records); })
           && writeFile(dir + DataFileNames::glyphOffsets, [&](QIODevice &d) { return writeGlyphOffsets(d, offsets); })
           && writeFile(dir + DataFileNames::glyphs, [&](QIODevice &d) { return d.write(store) == store.size(); })
           && writeFile(dir + DataFileNames::rootBytes, [&](QIODevice &d) { return d.write(rootBytes) == rootBytes.size(); })
           && writeFile(dir + DataFileNames::textPieces, [&](QIODevice &d) { return writeTextPieces(d, pieces); });
    // Loading runs even after a failed write, so data() alone does not show that writing
    // succeeded.
    m_data = ProgramData::load(strings, dir);
}

} // namespace zu::test
