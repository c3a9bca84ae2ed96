#pragma once
// The online dictionary's search page for a character: path "/s", query key "wd".
#include <QString>
#include <QUrl>

namespace zu {

QUrl SearchAddress(const QString &text);

} // namespace zu
