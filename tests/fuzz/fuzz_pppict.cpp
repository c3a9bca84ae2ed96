// pppict.dll: the glyph store, read record by record between the offsets that
// the first 16 bytes of the input give (the rest is the store file).
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "data/GlyphStore.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

using namespace zu;

// The first 16 bytes give four little-endian end offsets. The rest is written as the store file,
// and records 0 to 4 are loaded from it.
void fuzzOne(const QByteArray &input)
{
    // Made once per process; each run truncates and rewrites the same file.
    static QTemporaryDir dir(QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/zufuzz-XXXXXX")
                                                                         : QDir::tempPath() + QStringLiteral("/zufuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("pppict.dll"));
    constexpr int kOffsets = 4;
    if (input.size() < 4 * kOffsets)
        return;
    std::vector<qint32> offsets(6764, 0);
    for (int n = 0; n < kOffsets; ++n)
        offsets[size_t(n)] = qFromLittleEndian<qint32>(input.constData() + 4 * n);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        f.write(input.mid(4 * kOffsets));
    }
    // n = 4 reads one record beyond the four offsets given, whose entry stays 0.
    for (int n = 0; n <= kOffsets; ++n)
        LoadGlyphPicture(path, offsets, n);
}

void writeSeeds(const SeedWriter &write)
{
    const QByteArray glyph = fuzz::png(fuzz::sampleGlyph());
    QByteArray head(16, '\0');
    for (int n = 0; n < 4; ++n)
        qToLittleEndian<qint32>(qint32(glyph.size() * qMin(n + 1, 2)), head.data() + 4 * n);
    write("two-records", head + glyph + glyph);
}
