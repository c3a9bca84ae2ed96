// zgdata.dll: the head of the root table as UTF-16LE bytes, assembled into the
// root source and searched for root strings.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "analysis/RootMarks.h"
#include "data/RootTable.h"

using namespace zu;

void fuzzOne(const QByteArray &input)
{
    InputBuffer in(input);
    QByteArray rootBytes;
    readRootBytes(in, rootBytes);
    TextPieces pieces;
    pieces.piece[2] = QStringLiteral("国l0g0y0");
    const QString source = assembleRootSource(rootBytes, pieces);
    assembleRootTable(rootBytes, pieces);
    for (const QString &c : {QStringLiteral("中"), QStringLiteral("国"), QStringLiteral("k"), QStringLiteral("\U00020000")})
        RootMarks(source, c, QStringLiteral("khk"));
}

void writeSeeds(const SeedWriter &write)
{
    const QString head = QStringLiteral("中k0h0甲g1h2乙a1b2c3d4丙a0𠀀z1a2");
    write("utf16-head", QByteArray(reinterpret_cast<const char *>(head.utf16()), head.size() * 2));
}
