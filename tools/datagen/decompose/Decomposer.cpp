#include "decompose/Decomposer.h"

#include "decompose/RootChart.h"
#include "sources/HanziWriterData.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace zu::datagen {

Decomposer::Decomposer(const Inputs &inputs)
    : m_glyphDir(inputs.hanziWriterDir())
    , m_dictionary(loadWubiDictionary(inputs.wubiDictionary))
    , m_orders(loadStrokeOrders(inputs.cncharOrderScript()))
{
}

// First cut: every stroke its own single-stroke root.
Decomposition Decomposer::decompose(const QString &ch) const
{
    Decomposition d;
    const QString classes = classTextToLetters(m_orders.classes(ch));
    const auto glyph = loadHanziGlyph(m_glyphDir, ch);
    if (!glyph || classes.isEmpty())
        return d;
    for (int i = 0; i < classes.size() && i < glyph->strokes.size(); ++i) {
        const RootChartEntry *e = singleStrokeRoot(classes[i]);
        d.roots << RootUse{e->root, e->key, e->column, {i}};
    }
    const int n = int(d.roots.size());
    for (int i = 0; i < qMin(n, 3); ++i)
        d.coded << i;
    if (n >= 4)
        d.coded << n - 1;
    d.flag = QStringLiteral("unsplit");
    return d;
}

QHash<QString, Decomposition> decomposeAll(const Inputs &inputs, const CharacterSet &set)
{
    const Decomposer decomposer(inputs);
    QHash<QString, Decomposition> out;
    for (const QString &ch : set.codeOrder)
        out.insert(ch, decomposer.decompose(ch));
    return out;
}

void writeDecompositionReport(const Inputs &inputs, const CharacterSet &set,
                              const QHash<QString, Decomposition> &decompositions)
{
    const WubiDictionary dict = loadWubiDictionary(inputs.wubiDictionary);
    QFile f(inputs.reportsDir() + "/decomposition.tsv");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error("cannot write " + f.fileName().toStdString());
    QTextStream out(&f);
    out << "char\tfull_code\tshown_code\troots\troot_string\tstrokes\tflag\n";
    for (const QString &ch : set.codeOrder) {
        const Decomposition d = decompositions.value(ch);
        const QStringList simple = dict.simpleCodes(ch);
        const QString full = dict.fullCode(ch);
        QStringList roots, rootString, strokes;
        for (const RootUse &r : d.codedRoots()) {
            roots << r.root;
            rootString << QString(r.key) + QString::number(r.column);
            QStringList s;
            for (int i : r.strokes)
                s << QString::number(i);
            strokes << s.join(',');
        }
        out << ch << '\t' << full << '\t' << (simple.isEmpty() ? full : simple.first()) << '\t'
            << roots.join(' ') << '\t' << rootString.join(QString()) << '\t' << strokes.join('/') << '\t'
            << d.flag << '\n';
    }
}

} // namespace zu::datagen
