#pragma once
// Fields of the Unihan database, from the Debian package unicode-data
// (/usr/share/unicode/Unihan_*.txt.bz2). Each file holds lines
// "U+4E2D<TAB>kMandarin<TAB>zhōng"; '#' starts a comment line.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zu::datagen {

struct UnihanFields {
    // field name → code point → value, for the fields that were asked for
    QHash<QString, QHash<char32_t, QString>> values;
    int malformedLines = 0; // lines that are neither comments nor "U+XXXX<TAB>field<TAB>value"

    QString value(const QString &field, char32_t cp) const { return values.value(field).value(cp); }
};

// Adds the named fields of one file's text to out; other fields are passed over.
void parseUnihanText(const QByteArray &text, const QStringList &fields, UnihanFields &out);

// The fields to read from one file, Unihan_<file>.txt.bz2.
struct UnihanRequest {
    QString file; // "Readings", "IRGSources", …
    QStringList fields;
};

// Decompresses the files from unicodeDir with bzip2, side by side, and parses
// them. Throws std::runtime_error, naming the package to install, when a file
// or bzip2 is missing, or when a field does not occur in its file.
UnihanFields loadUnihanFiles(const QString &unicodeDir, const QList<UnihanRequest> &requests);

// The hanzi of GB 2312 (rows 16 to 87 of its kGB0 row-and-cell numbers), in GB
// 2312 order.
QStringList gb2312Hanzi(const UnihanFields &fields);

} // namespace zu::datagen
