/*
 * Builds root table entries and splits the finished table into the bytes of zgdata.dll and the two
 * text pieces of wbtxts.dll. splitRootTable puts spaces before the table's first units, writes
 * them as UTF-16LE into a zero-filled buffer, and divides the rest of the table into two
 * near-equal pieces. Spaces are added to the end of the second piece.
 */
#include "glyphs/RootTableFiles.h"

#include "data/Gbk.h"
#include "data/RootTable.h"

#include <stdexcept>

namespace zu::datagen {
namespace {

constexpr QChar kFiller = u' ';
constexpr int kHeadUnits = kRootBytesSize / 2;               // 90,771 code units in zgdata.dll
constexpr int kTableUnitsInHead = kHeadUnits - kRootHeadDropped; // 5 of them belong to the table

} // namespace

QString rootTableEntry(const QString &character, const Decomposition &decomposition)
{
    QString entry = character;
    for (const RootUse &root : decomposition.codedRoots())
        entry += root.key + QString::number(root.column);
    return entry;
}

RootFiles splitRootTable(const QString &table)
{
    if (table.size() < kTableUnitsInHead)
        throw std::runtime_error("root table too short for its files");
    // A NUL would end the text early in a control that stops at NUL, so it is rejected together
    // with anything GBK cannot encode.
    if (!gbk::encodable(table) || table.contains(QChar(0)))
        throw std::runtime_error("root table holds text that GBK cannot carry");

    RootFiles files;
    const QString head = QString(kRootHeadDropped, kFiller) + table.first(kTableUnitsInHead);
    files.rootBytes = QByteArray(kRootBytesSize, '\0');
    // The low byte comes first (UTF-16LE). Bytes past 2 · head.size() keep the zero from the fill.
    for (qsizetype i = 0; i < head.size(); ++i) {
        const char16_t u = head[i].unicode();
        files.rootBytes[2 * i] = char(u & 0xFF);
        files.rootBytes[2 * i + 1] = char(u >> 8);
    }

    const QString rest = table.mid(kTableUnitsInHead);
    // When the remainder is odd, the second piece takes the extra unit: 7 units split into 3 and
    // 4.
    const qsizetype half = rest.size() / 2;
    files.textPieces.piece[2] = rest.first(half);
    files.textPieces.piece[3] = rest.mid(half) + QString(kRootTailDropped, kFiller);
    for (int p : {2, 3})
        if (gbk::encode(files.textPieces.piece[p]).size() > 65535)
            throw std::runtime_error("root table too long for wbtxts.dll");
    return files;
}

} // namespace zu::datagen
