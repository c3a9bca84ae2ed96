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
    // A head of plain spaces as long as the dropped part: the table is then
    // the pieces themselves.
    static const QByteArray head = QByteArray(2 * kRootHeadDropped, '\0').replace(QByteArray("\0\0", 2), " \0");
    const QString table = assembleRootTable(head, pieces);
    for (const QString c : {u"中", u"国", u"a", u"0"})
        RootMarks(table, c, QStringLiteral("khk"));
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
