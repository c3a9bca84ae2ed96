// wbdata.dll: character records (four counted strings and 72 seed values
// each), then what the analysis makes of a record: shown code, all codes and
// the colouring fills of each glyph copy.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/QueryReport.h"
#include "glyph/ComponentColouring.h"

using namespace zu;

void fuzzOne(const QByteArray &input)
{
    InputBuffer in(input);
    std::vector<CharRecord> records;
    readCharRecords(in, records);
    for (size_t n = 0; n < 4 && n < records.size(); ++n) {
        ShownCode(records[n]);
        PrintableText(AllCodes(records[n]).join(u' '));
        for (int k = -1; k <= kCopies; ++k)
            ComponentFills(records[n], k);
    }
}

void writeSeeds(const SeedWriter &write)
{
    const std::vector<CharRecord> records = fuzz::sampleRecords();
    write("records", fuzz::written([&](QIODevice &d) { return writeCharRecords(d, records); }));
    write("one-record", fuzz::written([&](QIODevice &d) { return writeCharRecords(d, {records[1]}); }));
}
