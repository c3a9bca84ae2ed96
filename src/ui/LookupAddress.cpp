#include "ui/LookupAddress.h"

#include "data/Gbk.h"

namespace zu {

QByteArray LookupAddress(const QString &base, const QString &text)
{
    QByteArray address = base.trimmed().toUtf8();
    while (address.endsWith('/'))
        address.chop(1);
    const QByteArray bytes = gbk::encodable(text) ? gbk::encode(text) : text.toUtf8();
    return address + "/s?wd=" + bytes.toPercentEncoding();
}

} // namespace zu
