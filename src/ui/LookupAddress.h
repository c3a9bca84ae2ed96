#pragma once
// The address of the online dictionary's search page for a text.
#include <QByteArray>
#include <QString>

namespace zu {

// base (scheme and host, e.g. "https://hanyu.baidu.com") followed by "/s?wd="
// and the text percent-encoded as its GBK bytes: 中 gives "%D6%D0". Text that
// GBK cannot hold goes as UTF-8 instead.
QByteArray LookupAddress(const QString &base, const QString &text);

} // namespace zu
