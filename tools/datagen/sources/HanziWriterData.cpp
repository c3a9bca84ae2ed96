/*
 * Loads one character's stroke data from its own JSON file and turns a stroke's SVG path text into
 * a QPainterPath. loadHanziGlyph pairs each outline string with the median at the same index.
 * strokeOutlinePath converts one of those outline strings when a caller needs it.
 */
#include "sources/HanziWriterData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zu::datagen {

std::optional<HanziGlyph> loadHanziGlyph(const QString &dir, const QString &ch)
{
    QFile f(dir + "/" + ch + ".json");
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonArray outlines = doc.object().value("strokes").toArray();
    const QJsonArray medians = doc.object().value("medians").toArray();
    // A glyph with no strokes, or with outlines and medians that don't pair one to one, is
    // rejected whole rather than loaded in part.
    if (outlines.isEmpty() || outlines.size() != medians.size())
        return std::nullopt;

    HanziGlyph glyph;
    for (qsizetype i = 0; i < outlines.size(); ++i) {
        HanziStroke s;
        s.outline = outlines[i].toString();
        for (const QJsonValue &p : medians[i].toArray()) {
            const QJsonArray xy = p.toArray();
            // A point that is not a two-number array gives 0 for a missing coordinate, since an
            // out-of-range QJsonArray::at yields an undefined value.
            s.median << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
        }
        glyph.strokes << s;
    }
    for (const QJsonValue &v : doc.object().value("radStrokes").toArray())
        glyph.radicalStrokes << v.toInt();
    return glyph;
}

QPainterPath strokeOutlinePath(const QString &data)
{
    QPainterPath path;
    const QStringList tokens = data.split(' ', Qt::SkipEmptyParts);
    qsizetype i = 0;
    // Past the last token, or on a token that is not a number, this gives 0. So "L 5" still draws
    // a line, to (5, 0).
    auto num = [&]() { return i < tokens.size() ? tokens[i++].toDouble() : 0.0; };
    // x and y go into locals first so that the two reads happen in order; within one constructor
    // call the argument order is unspecified.
    auto pt = [&]() { const double x = num(); const double y = num(); return QPointF(x, y); };
    while (i < tokens.size()) {
        // Any other token, such as a lowercase command or a stray number, is skipped one at a
        // time.
        const QString cmd = tokens[i++];
        if (cmd == "M") {
            path.moveTo(pt());
        } else if (cmd == "L") {
            path.lineTo(pt());
        } else if (cmd == "Q") {
            const QPointF c = pt();
            path.quadTo(c, pt());
        } else if (cmd == "C") {
            const QPointF c1 = pt();
            const QPointF c2 = pt();
            path.cubicTo(c1, c2, pt());
        } else if (cmd == "Z") {
            path.closeSubpath();
        }
    }
    return path;
}

} // namespace zu::datagen
