/*
 * Turns decompositions into the tab-separated report and the code-exception list, and measures how
 * many splits give the dictionary's full code. Both writers reload the Wubi dictionary, walk
 * set.codeOrder in order and throw std::runtime_error when the file cannot be opened. A character
 * missing from the hash counts as a default Decomposition with no roots.
 */
#include "decompose/DecompositionReport.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace zu::datagen {

QString reportHeader()
{
    return QStringLiteral("char\tfull_code\tshown_code\troots\troot_string\tstrokes\tflag");
}

QString reportLine(const QString &ch, const QString &fullCode, const QString &shownCode,
                   const Decomposition &d)
{
    QStringList roots, rootString, strokes;
    // Only coded roots are listed. Example: 口 on k column 0 and 人 on w column 0 give rootString
    // "k0w0" and strokes such as "0,1,2/3,4".
    for (const RootUse &r : d.codedRoots()) {
        roots << r.root;
        rootString << QString(r.key) + QString::number(r.column);
        QStringList s;
        for (int i : r.strokes)
            s << QString::number(i);
        strokes << s.join(',');
    }
    QString flag = d.flag;
    // A code that differs from the full code is put before the flag, e.g. "code kw: " plus the old
    // flag; an empty code shows as "none".
    if (d.code != fullCode)
        flag = QStringLiteral("code %1: %2").arg(d.code.isEmpty() ? QStringLiteral("none") : d.code, flag);
    // A tab inside the flag would shift the report's columns.
    flag.replace('\t', ' ');
    return QStringList{ch, fullCode, shownCode, roots.join(' '), rootString.join(QString()),
                       strokes.join('/'), flag}
        .join('\t');
}

double codeCheckRate(const QStringList &chars, const WubiDictionary &dict,
                     const QHash<QString, Decomposition> &decompositions)
{
    // An empty list returns 0 rather than dividing by zero.
    if (chars.isEmpty())
        return 0;
    int good = 0;
    for (const QString &ch : chars) {
        const Decomposition d = decompositions.value(ch);
        // A character without roots never counts, even when both codes are empty.
        good += !d.roots.isEmpty() && d.code == dict.fullCode(ch);
    }
    return double(good) / chars.size();
}

QString codeExceptionList(const QStringList &chars, const WubiDictionary &dict,
                          const QHash<QString, Decomposition> &decompositions)
{
    QString out;
    for (const QString &ch : chars) {
        const Decomposition d = decompositions.value(ch);
        const QString full = dict.fullCode(ch);
        // Characters without roots or without a dictionary code are left out.
        if (!d.roots.isEmpty() && !full.isEmpty() && d.code != full)
            out += ch + u'\t' + full + u'\n';
    }
    return out;
}

void writeCodeExceptionList(const Inputs &inputs, const CharacterSet &set,
                            const QHash<QString, Decomposition> &decompositions)
{
    const WubiDictionary dict = loadWubiDictionary(inputs.wubiDictionary);
    QFile f(inputs.picturesDir() + "/codeexceptions.txt");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(codeExceptionList(set.codeOrder, dict, decompositions).toUtf8()) < 0)
        throw std::runtime_error("cannot write " + f.fileName().toStdString());
}

void writeDecompositionReport(const Inputs &inputs, const CharacterSet &set,
                              const QHash<QString, Decomposition> &decompositions)
{
    const WubiDictionary dict = loadWubiDictionary(inputs.wubiDictionary);
    QFile f(inputs.reportsDir() + "/decomposition.tsv");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error("cannot write " + f.fileName().toStdString());
    QTextStream out(&f);
    out << reportHeader() << '\n';
    for (const QString &ch : set.codeOrder) {
        const QString full = dict.fullCode(ch);
        const QStringList simple = dict.simpleCodes(ch);
        // The shown code is the first simple code, else the full code.
        out << reportLine(ch, full, simple.isEmpty() ? full : simple.first(), decompositions.value(ch)) << '\n';
    }
}

} // namespace zu::datagen
