// Painting the component strip: the input is one record's 72 seed values
// (144 bytes, little-endian), a byte for the number of copies, and the glyph
// record's bytes; the glyph is painted and coloured copy by copy.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "analysis/ComponentStrip.h"
#include "data/GlyphStore.h"
#include "glyph/ComponentColouring.h"

#include <QtEndian>

using namespace zu;

void fuzzOne(const QByteArray &input)
{
    constexpr int kHead = 2 * kSeedValues + 1;
    if (input.size() < kHead)
        return;
    CharRecord record;
    for (int v = 0; v < kSeedValues; ++v)
        record.seeds[size_t(v)] = qFromLittleEndian<qint16>(input.constData() + 2 * v);
    const int copies = int(quint8(input[2 * kSeedValues])) % (kCopies + 2);
    const std::optional<QImage> glyph = DecodeGlyphRecord(input.mid(kHead));
    if (!glyph)
        return;
    QImage strip = BlankStrip();
    PaintCopies(strip, *glyph, copies, record);
}

void writeSeeds(const SeedWriter &write)
{
    const CharRecord record = fuzz::sampleRecords()[1];
    QByteArray head(2 * kSeedValues + 1, '\0');
    for (int v = 0; v < kSeedValues; ++v)
        qToLittleEndian<qint16>(record.seeds[size_t(v)], head.data() + 2 * v);
    head[2 * kSeedValues] = 4;
    write("four-copies", head + fuzz::png(fuzz::sampleGlyph()));
}
