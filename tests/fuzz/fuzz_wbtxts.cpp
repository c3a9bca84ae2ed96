// wbtxts.dll: six counted strings of GBK text; piece3 and piece4 end the root
// table, whose root strings are then read into marks.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "analysis/RootMarks.h"
#include "data/RootTable.h"

using namespace zu;

void fuzzOne(const QByteArray &input)
{
    InputBuffer in(input);
    TextPieces pieces;
    readTextPieces(in, pieces);
    // The root source is the pieces after the head (none here); the table
    // proper needs a head of 90,766 code units, and is cut from the source.
    assembleRootTable(QByteArray(), pieces);
    const QString source = assembleRootSource(QByteArray(), pieces);
    for (const QString &c : {QStringLiteral("中"), QStringLiteral("国"), QStringLiteral("a"), QStringLiteral("0")})
        RootMarks(source, c, QStringLiteral("khk"));
}

void writeSeeds(const SeedWriter &write)
{
    TextPieces pieces;
    pieces.piece[0] = QStringLiteral("一");
    pieces.piece[2] = QStringLiteral("中k0h0国l0g0y0镕q0p0");
    pieces.piece[3] = QString(kRootTailDropped, u'.');
    write("pieces", fuzz::written([&](QIODevice &d) { return writeTextPieces(d, pieces); }));
    write("empty-pieces", fuzz::written([&](QIODevice &d) { return writeTextPieces(d, TextPieces{}); }));
}
