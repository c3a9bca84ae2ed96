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
    std::stable_sort(out.begin(), out.end(),
                     [](const QString &a, const QString &b) { return a.size() < b.size(); });
    return out;
}

WubiDictionary loadWubiDictionary(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());

    WubiDictionary dict;
    static const QRegularExpression codeRe(QStringLiteral("^[a-y][a-z]{0,3}$"));
    bool inBody = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!inBody) {
            inBody = line == QLatin1String("...");
            continue;
        }
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cols = line.split('\t');
        if (cols.size() < 2) {
            ++dict.malformedLines;
            continue;
        }
        const QString &text = cols[0];
        const QString &code = cols[1];
        // Single characters only; phrases are not this program's business.
        if (text.size() != 1 && !(text.size() == 2 && text[0].isHighSurrogate()))
            continue;
        if (code.startsWith('z'))
            continue;
        if (!codeRe.match(code).hasMatch()) {
            ++dict.malformedLines;
            continue;
        }
        QStringList &list = dict.codes[text];
        if (!list.contains(code))
            list << code;
    }
    return dict;
}

} // namespace zu::datagen
