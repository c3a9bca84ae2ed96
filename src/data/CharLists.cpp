/*
 * Finds a text's first position in a character list, refusing empty text.
 */
#include "data/CharLists.h"

namespace zu {

int ListIndex(const QString &list, const QString &text)
{
    if (text.isEmpty())
        return -1;
    return int(list.indexOf(text, 0, Qt::CaseSensitive));
}

} // namespace zu
