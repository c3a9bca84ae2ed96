// ppdata.dll: the glyph records' end offsets, used to cut records out of a
// small glyph store.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "data/GlyphStore.h"

#include <QTemporaryDir>

using namespace zu;

namespace {

// A store of three glyph records, written once.
const QString &storePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("pppict.dll"));
        QFile f(p);
        const QByteArray glyph = fuzz::png(fuzz::sampleGlyph());
        if (f.open(QIODevice::WriteOnly))
            f.write(glyph + glyph + glyph);
        return p;
    }();
    return path;
}

} // namespace

void fuzzOne(const QByteArray &input)
{
    InputBuffer in(input);
    std::vector<qint32> offsets;
    readGlyphOffsets(in, offsets);
    for (int n : {-1, 0, 1, 2, 3, 6763, 6764})
        LoadGlyphPicture(storePath(), offsets, n);
}

void writeSeeds(const SeedWriter &write)
{
    const qint32 size = qint32(fuzz::png(fuzz::sampleGlyph()).size());
    std::vector<qint32> offsets(6764, 3 * size);
    offsets[0] = size;
    offsets[1] = 2 * size;
    write("offsets", fuzz::written([&](QIODevice &d) { return writeGlyphOffsets(d, offsets); }));
    offsets.resize(4);
    write("four-offsets", fuzz::written([&](QIODevice &d) { return writeGlyphOffsets(d, offsets); }));
}
