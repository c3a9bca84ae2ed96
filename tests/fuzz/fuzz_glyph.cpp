// One glyph record's bytes decoded into a picture.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "data/GlyphStore.h"

using namespace zu;

// The decoded picture is thrown away; each run only has to get through decoding arbitrary bytes.
void fuzzOne(const QByteArray &input)
{
    DecodeGlyphRecord(input);
}

// Seeds one RGB glyph and one 9 × 5 two-colour indexed PNG.
void writeSeeds(const SeedWriter &write)
{
    write("glyph", fuzz::png(fuzz::sampleGlyph()));
    QImage small(9, 5, QImage::Format_Indexed8);
    small.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    small.fill(1);
    write("indexed", fuzz::png(small));
}
