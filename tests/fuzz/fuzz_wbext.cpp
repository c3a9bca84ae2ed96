// wbext.dat: the extension's index (entries, glyph offsets, seeds) checked and
// read whole; every entry it accepts is then looked up and turned into a record.
// The picture store is taken to be 64 KB long, so offsets are checked against it.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "data/ExtensionFiles.h"

using namespace zu;

void fuzzOne(const QByteArray &input)
{
    const std::optional<ExtensionTable> table = ExtensionTable::parse(input, 64 * 1024);
    if (!table)
        return;
    for (const ExtensionTable::Entry &e : table->entries()) {
        const char32_t cp = e.codePoint;
        const ExtensionTable::Entry *found = table->find(QString::fromUcs4(&cp, 1));
        if (found != &e)
            std::abort(); // code points are unique and sorted: each finds itself
        const CharRecord r = table->record(e);
        if (r.code1.isEmpty() || r.code1.size() > 4)
            std::abort();
    }
}

void writeSeeds(const SeedWriter &write)
{
    const QByteArray glyph = fuzz::png(fuzz::sampleGlyph());
    std::vector<ExtensionCharacter> chars(3);
    const char32_t points[3] = {U'啰', U'犇', 0x2C317};
    const char *codes[3] = {"klqy", "trtr", "gmwk"};
    for (int i = 0; i < 3; ++i) {
        chars[size_t(i)].codePoint = points[i];
        chars[size_t(i)].record.code1 = QString::fromLatin1(codes[i]);
        if (i != 1) {
            chars[size_t(i)].rootString = QStringLiteral("k0l3q4");
            chars[size_t(i)].picture = glyph;
            chars[size_t(i)].record.seeds.fill(qint16(100 * i - 50));
        }
    }
    chars[0].record.code2 = QStringLiteral("kl");
    if (const std::optional<ExtensionBytes> bytes = writeExtension(chars))
        write("three-entries", bytes->index);
    if (const std::optional<ExtensionBytes> none = writeExtension({}))
        write("empty", none->index);
}
