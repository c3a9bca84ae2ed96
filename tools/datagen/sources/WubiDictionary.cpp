/*
 * Reads a Rime dictionary file into per-line entries and then into each single character's Wubi
 * codes. loadWubiEntries skips the YAML header up to the "..." line, checks each code and keeps
 * its line number and weight. loadWubiDictionary keeps only single-character entries, and fullCode
 * and simpleCodes pick among a character's codes by length.
 */
#include "sources/WubiDictionary.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace zu::datagen {

QString WubiDictionary::fullCode(const QString &ch) const
{
    QString best;
    for (const QString &c : codes.value(ch))
        if (c.size() > best.size())
            best = c;
    return best;
}

QStringList WubiDictionary::simpleCodes(const QString &ch) const
{
    const QString full = fullCode(ch);
    QStringList out;
    for (const QString &c : codes.value(ch))
        if (c.size() < full.size())
            out << c;
    // stable_sort keeps the dictionary's order among codes of equal length.
    std::stable_sort(out.begin(), out.end(),
                     [](const QString &a, const QString &b) { return a.size() < b.size(); });
    return out;
}

WubiEntries loadWubiEntries(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());

    WubiEntries out;
    // One letter a to y, then at most three letters a to z.
    static const QRegularExpression codeRe(QStringLiteral("^[a-y][a-z]{0,3}$"));
    bool inBody = false;
    quint32 lineNumber = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        ++lineNumber;
        if (!inBody) {
            // Everything up to and including the "..." line that ends the YAML header is skipped;
            // a file without that line yields no entries.
            inBody = line == QLatin1String("...");
            continue;
        }
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Columns are tab-separated: text, code, then an optional weight.
        const QStringList cols = line.split('\t');
        if (cols.size() < 2 || cols[0].isEmpty()) {
            ++out.malformedLines;
            continue;
        }
        const QString &code = cols[1];
        // Codes beginning with z are the dictionary's helpers, not Wubi codes.
        if (code.startsWith('z'))
            continue;
        if (!codeRe.match(code).hasMatch()) {
            ++out.malformedLines;
            continue;
        }
        // A weight that is missing or not a whole number counts as 0 (least common).
        const quint32 weight = cols.size() > 2 ? cols[2].toUInt() : 0;
        // lineNumber counts from the start of the file, header lines included.
        out.entries.push_back({cols[0], code, lineNumber, weight});
    }
    return out;
}

WubiDictionary loadWubiDictionary(const QString &path)
{
    const WubiEntries all = loadWubiEntries(path);
    WubiDictionary dict;
    dict.malformedLines = all.malformedLines;
    for (const PhraseEntry &e : all.entries) {
        // Single characters only: the phrases go to the phrase table.
        if (e.text.size() != 1 && !(e.text.size() == 2 && e.text[0].isHighSurrogate()))
            continue;
        QStringList &list = dict.codes[e.text];
        // A code repeated for one character is stored once, in the position it first had.
        if (!list.contains(e.code))
            list << e.code;
    }
    return dict;
}

} // namespace zu::datagen
