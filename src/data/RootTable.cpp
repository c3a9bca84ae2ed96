/*
 * Rebuilds the root table by decoding the root bytes as little-endian UTF-16, appending two text
 * pieces, then cutting fixed counts of code units off both ends.
 */
#include "data/RootTable.h"

namespace zu {

QString assembleRootSource(const QByteArray &rootBytes, const TextPieces &pieces)
{
    // An odd trailing byte is ignored: 7 bytes give 3 units.
    const qsizetype units = rootBytes.size() / 2;
    QString head(units, Qt::Uninitialized);
    const auto *bytes = reinterpret_cast<const uchar *>(rootBytes.constData());
    qsizetype len = 0;
    for (; len < units; ++len) {
        const char16_t u = char16_t(bytes[2 * len] | (bytes[2 * len + 1] << 8));
        if (u == 0)
            break; // text kept as a plain string ends at its first NUL
        head[len] = QChar(u);
    }
    head.truncate(len);
    return head + pieces.piece3() + pieces.piece4();
}

QString assembleRootTable(const QByteArray &rootBytes, const TextPieces &pieces)
{
    const QString source = assembleRootSource(rootBytes, pieces);
    const qsizetype length = source.size() - kRootHeadDropped - kRootTailDropped;
    // A source of 90,851 units or fewer leaves nothing after the cut.
    if (length <= 0)
        return {};
    return source.mid(kRootHeadDropped, length);
}

} // namespace zu
