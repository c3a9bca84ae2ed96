/*
 * Builds the dictionary's search URL, with QUrlQuery encoding the text as the wd value.
 */
#include "analysis/SearchAddress.h"

#include <QUrlQuery>

namespace zu {

QUrl SearchAddress(const QString &text)
{
    QUrl url(QStringLiteral("https://hanyu.baidu.com/s"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("wd"), text);
    url.setQuery(query);
    return url;
}

} // namespace zu
