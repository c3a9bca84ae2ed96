// phrases.dat: the phrase table read from any bytes, its lookups used. Every
// input is tried twice: as it is (the checksum refuses nearly all), and with
// the header's checksum made to fit, so that the checks behind it are fuzzed.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "data/PhraseTable.h"

#include <QtEndian>

using namespace zu;

namespace {

void use(const PhraseTable &table)
{
    for (int i = 0; i < table.size(); ++i) {
        table.text(i);
        table.code(i);
    }
    for (const char16_t *prefix : {u"k", u"kh", u"khlg", u"z"})
        table.lookupPrefix(QStringView(prefix));
    table.codesOf(QStringLiteral("中国"));
    table.fullCode(QStringLiteral("中"));
}

} // namespace

void fuzzOne(const QByteArray &input)
{
    use(PhraseTable::fromBytes(input));
    if (input.size() < kPhraseTableHeaderSize)
        return;
    QByteArray resealed = input;
    qToLittleEndian<quint32>(phraseTableChecksum(QByteArrayView(input).sliced(kPhraseTableHeaderSize)),
                             resealed.data() + 20);
    use(PhraseTable::fromBytes(resealed));
}

void writeSeeds(const SeedWriter &write)
{
    std::vector<PhraseEntry> entries = {
        {QStringLiteral("中"), QStringLiteral("k"), 1, 900},     {QStringLiteral("中"), QStringLiteral("khk"), 2, 800},
        {QStringLiteral("中国"), QStringLiteral("khlg"), 3, 500}, {QStringLiteral("跑车"), QStringLiteral("khlg"), 4, 40},
        {QStringLiteral("𨈈"), QStringLiteral("tt"), 5, 0},
    };
    std::sort(entries.begin(), entries.end(), phraseEntryBefore);
    write("table", fuzz::written([&](QIODevice &out) {
        return writePhraseTable(out, entries, QStringLiteral("的一是中"));
    }));
    write("empty-table", fuzz::written([](QIODevice &out) { return writePhraseTable(out, {}, QString()); }));
}
