#pragma once
// Conversion between UTF-16 and GBK (code page 936), the encoding of the counted
// strings in the data files and of the dictionary search address.
#include <QByteArray>
#include <QString>

namespace zu::gbk {

// Bytes that do not convert become U+FFFD; never throws or crashes.
QString decode(const QByteArray &bytes);

// The text when every byte sequence is valid GBK, else false (out then holds
// the text with U+FFFD where the bytes did not convert).
bool decodeStrict(const QByteArray &bytes, QString &out);

// Characters that GBK cannot hold become '?'.
QByteArray encode(const QString &text);

// True when every character of text has a GBK encoding.
bool encodable(const QString &text);

} // namespace zu::gbk
