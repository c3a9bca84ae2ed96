// The bundled texts file (texts.dat) as any bytes: read whole or refused, and a
// file that is read writes back to the same bytes.
#include "FuzzTarget.h"

#include "data/BundledTexts.h"

#include <cstdlib>

using namespace zu;

void fuzzOne(const QByteArray &input)
{
    const std::optional<std::vector<BundledText>> texts = parseBundledTexts(input);
    if (!texts)
        return;
    // Whatever the reader takes, the writer gives back unchanged.
    const std::optional<QByteArray> again = writeBundledTexts(*texts);
    if (!again || *again != input)
        std::abort();
}

void writeSeeds(const SeedWriter &write)
{
    const std::vector<BundledText> texts = {
        {TextKind::TangPoem, QStringLiteral("夜思"), QStringLiteral("李白"),
         QStringLiteral("床前明月光，疑是地上霜。\n举头望明月，低头思故乡。")},
        {TextKind::SongLyric, QStringLiteral("如梦令"), QString(), QStringLiteral("其一\n\n常记溪亭日暮")},
        {TextKind::Prose, QStringLiteral("矛与盾"), QStringLiteral("韩非"), QStringLiteral("楚人有鬻盾与矛者")},
    };
    write("three", writeBundledTexts(texts).value_or(QByteArray()));
    write("none", writeBundledTexts({}).value_or(QByteArray()));
}
