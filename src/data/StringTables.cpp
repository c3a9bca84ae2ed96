/*
 * Loads numbered UTF-8 text files from a root that ends in '/', so each id is appended directly,
 * as in :/strings/122.txt.
 */
#include "data/StringTables.h"

#include <QFile>

namespace zu {

StringTables StringTables::compiledIn()
{
    return StringTables(QStringLiteral(":/strings/"));
}

StringTables StringTables::fromDirectory(const QString &dir)
{
    return StringTables(dir.endsWith('/') ? dir : dir + '/');
}

QString StringTables::load(int id) const
{
    QFile f(m_root + QString::number(id) + QStringLiteral(".txt"));
    // An id that cannot be opened gives empty text, so join simply skips it.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString StringTables::join(int first, int last) const
{
    QString out;
    for (int id = first; id <= last; ++id)
        out += load(id);
    return out;
}

} // namespace zu
