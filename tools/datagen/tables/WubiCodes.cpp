/*
 * Fills a character record's Wubi fields from the dictionary: the full code, and up to two simple
 * codes kept from simpleCodes in the order it returns them.
 */
#include "tables/WubiCodes.h"

namespace zu::datagen {

bool fillCodes(CharRecord &record, const QString &ch, const WubiDictionary &dict)
{
    record.text0 = ch;
    record.code1 = dict.fullCode(ch);
    QStringList simple;
    for (const QString &c : dict.simpleCodes(ch))
        if (c.size() == 1 || record.code1.startsWith(c))
            simple << c;
    record.code2 = simple.value(0);
    record.code3 = simple.value(1);
    return !record.code1.isEmpty();
}

} // namespace zu::datagen
