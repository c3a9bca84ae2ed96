/*
 * Writes the whole writing as one self-playing SVG whose SMIL animations replay the timeline on
 * their own. Each stroke's outline is defined once and reused as its clip, its grey ghost and the
 * identification glow. Each median is revealed by animating a dash offset under that clip, and the
 * text in the band below appears through timed visibility sets. Times are the WritingTimeline's,
 * rounded to milliseconds. Later elements paint over earlier ones, so the order of writes in
 * writingSvg is the stacking order.
 */
#include "writing/WritingSvg.h"

#include "writing/FramePainter.h"

#include <QPainterPath>
#include <QXmlStreamWriter>

namespace zu {
namespace {

// Six significant digits; e.g. 512.34567 is written as 512.346.
QString num(double v) { return QString::number(v, 'g', 6); }
// Rounds to whole milliseconds; e.g. 1234.6 becomes 1235ms.
QString ms(double v) { return QString::number(qRound64(v)) + QStringLiteral("ms"); }

// Shows an element (hidden until then) from a moment on.
void showFrom(QXmlStreamWriter &x, double time)
{
    x.writeStartElement(QStringLiteral("set"));
    x.writeAttribute(QStringLiteral("attributeName"), QStringLiteral("visibility"));
    x.writeAttribute(QStringLiteral("to"), QStringLiteral("visible"));
    x.writeAttribute(QStringLiteral("begin"), ms(time));
    // freeze keeps the element visible after the set's moment instead of letting it return to
    // hidden.
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("freeze"));
    x.writeEndElement();
}

void writeText(QXmlStreamWriter &x, double cx, double y, double size, const QColor &colour, const QString &text,
               double from = -1)
{
    x.writeStartElement(QStringLiteral("text"));
    x.writeAttribute(QStringLiteral("x"), num(cx));
    x.writeAttribute(QStringLiteral("y"), num(y));
    x.writeAttribute(QStringLiteral("font-size"), num(size));
    x.writeAttribute(QStringLiteral("fill"), colour.name());
    // A negative from means the text is shown from the start, and no set is written.
    if (from >= 0)
        x.writeAttribute(QStringLiteral("visibility"), QStringLiteral("hidden"));
    x.writeCharacters(text);
    if (from >= 0)
        showFrom(x, from);
    x.writeEndElement();
}

void writeGrid(QXmlStreamWriter &x)
{
    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("stroke"), kGridColour.name());
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    // Matches the painter's grid: an 8-wide border inset by 4 so it reaches the edges, then the
    // dashed centre lines and diagonals in one path, where %1 is half the side and %2 the whole
    // side.
    x.writeEmptyElement(QStringLiteral("rect"));
    x.writeAttribute(QStringLiteral("x"), QStringLiteral("4"));
    x.writeAttribute(QStringLiteral("y"), QStringLiteral("4"));
    x.writeAttribute(QStringLiteral("width"), num(kStrokeBox - 8));
    x.writeAttribute(QStringLiteral("height"), num(kStrokeBox - 8));
    x.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("8"));
    x.writeEmptyElement(QStringLiteral("path"));
    const double s = kStrokeBox, h = s / 2;
    x.writeAttribute(QStringLiteral("d"), QStringLiteral("M 0 %1 L %2 %1 M %1 0 L %1 %2 M 0 0 L %2 %2 M %2 0 L 0 %2")
                                               .arg(num(h), num(s)));
    x.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("4"));
    x.writeAttribute(QStringLiteral("stroke-dasharray"), QStringLiteral("16 8"));
    x.writeEndElement();
}

QString medianData(const QList<QPointF> &median)
{
    QStringList parts;
    // Each point adds a command and two numbers, M for the first point and L after it, e.g. "M 0 0
    // L 3 4"; an empty median gives empty path data.
    for (qsizetype i = 0; i < median.size(); ++i)
        parts << (i == 0 ? QStringLiteral("M") : QStringLiteral("L")) << num(median[i].x()) << num(median[i].y());
    return parts.join(u' ');
}

void writeStroke(QXmlStreamWriter &x, const WritingPlan &plan, int s, const StrokeTiming &t)
{
    const WrittenStroke &stroke = plan.glyph.strokes[s];
    // A dash as long as the median, pushed off its start: moving the offset
    // to 0 draws the line from its first point on, as a brush would.
    const double length = std::max(1.0, medianLength(stroke.median));
    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#clip%1)").arg(s));
    x.writeStartElement(QStringLiteral("path"));
    // data-stroke and data-root tag each path with its stroke index and its root's text.
    x.writeAttribute(QStringLiteral("data-stroke"), QString::number(s));
    if (stroke.root >= 0)
        x.writeAttribute(QStringLiteral("data-root"), plan.glyph.roots[stroke.root].text);
    x.writeAttribute(QStringLiteral("d"), medianData(stroke.median));
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    x.writeAttribute(QStringLiteral("stroke"), strokeColour(plan.strokeColour[s]).name());
    x.writeAttribute(QStringLiteral("stroke-width"), num(kBrushWidth));
    x.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("round"));
    x.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
    // length is at least 1, so neither the dash nor the gap is zero. The gap is the median's
    // length plus the brush width: with the offset at length the whole median lies in the gap, and
    // the next dash starts a brush width past the end, so its round cap cannot reach back onto the
    // line.
    x.writeAttribute(QStringLiteral("stroke-dasharray"), num(length) + u' ' + num(length + kBrushWidth));
    x.writeAttribute(QStringLiteral("stroke-dashoffset"), num(length));
    x.writeAttribute(QStringLiteral("visibility"), QStringLiteral("hidden"));
    // The stroke stays hidden until it starts; then the dash offset runs from length to 0 over the
    // stroke's time and freezes there.
    showFrom(x, t.start);
    x.writeStartElement(QStringLiteral("animate"));
    x.writeAttribute(QStringLiteral("attributeName"), QStringLiteral("stroke-dashoffset"));
    x.writeAttribute(QStringLiteral("from"), num(length));
    x.writeAttribute(QStringLiteral("to"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("begin"), ms(t.start));
    x.writeAttribute(QStringLiteral("dur"), ms(t.end - t.start));
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("freeze"));
    x.writeEndElement();
    // Drawn whole, the stroke is its outline: a brush as wide as the box fills the clip.
    x.writeStartElement(QStringLiteral("set"));
    x.writeAttribute(QStringLiteral("attributeName"), QStringLiteral("stroke-width"));
    x.writeAttribute(QStringLiteral("to"), num(2 * kStrokeBox));
    x.writeAttribute(QStringLiteral("begin"), ms(t.end));
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("freeze"));
    x.writeEndElement();
    x.writeEndElement(); // path
    x.writeEndElement(); // g
}

void writeIdentification(QXmlStreamWriter &x, const WritingPlan &plan, const WritingTimeline &t)
{
    x.writeStartElement(QStringLiteral("use"));
    // Refers to the outline path by its id and draws it as a stroke only; opacity starts at 0, and
    // freeze holds it at 1 after the step.
    x.writeAttribute(QStringLiteral("href"), QStringLiteral("#outline%1").arg(plan.glyph.identificationStroke));
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    x.writeAttribute(QStringLiteral("stroke"), kFlashColour.name());
    x.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("16"));
    x.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
    x.writeAttribute(QStringLiteral("opacity"), QStringLiteral("0"));
    // Three pulses over the first three quarters of the step, then steady (as
    // the player's painter glows).
    x.writeStartElement(QStringLiteral("animate"));
    x.writeAttribute(QStringLiteral("attributeName"), QStringLiteral("opacity"));
    x.writeAttribute(QStringLiteral("values"), QStringLiteral("0;1;0;1;0;1;0;1"));
    // Eight values need seven splines: six ease in and out between 0 and 1 for the pulses, and the
    // last keeps 1 until the step ends.
    x.writeAttribute(QStringLiteral("keyTimes"), QStringLiteral("0;0.125;0.25;0.375;0.5;0.625;0.75;1"));
    x.writeAttribute(QStringLiteral("calcMode"), QStringLiteral("spline"));
    x.writeAttribute(QStringLiteral("keySplines"),
                     QStringLiteral("0.37 0 0.63 1;0.37 0 0.63 1;0.37 0 0.63 1;0.37 0 0.63 1;"
                                    "0.37 0 0.63 1;0.37 0 0.63 1;0 1 0 1"));
    x.writeAttribute(QStringLiteral("begin"), ms(t.identificationStart));
    x.writeAttribute(QStringLiteral("dur"), ms(t.identificationEnd - t.identificationStart));
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("freeze"));
    x.writeEndElement();
    x.writeEndElement();
}

// The band under the glyph: each root as it is read, in its colour, with its
// key; the code growing letter by letter; the identification letter and the
// shape it names.
void writeBand(QXmlStreamWriter &x, const WritingPlan &plan, const WritingTimeline &t)
{
    const double top = kStrokeBox;
    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("font-family"), QStringLiteral("Noto Sans CJK SC, Noto Sans CJK, sans-serif"));
    x.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    // Five places across, more when the split has more roots.
    const double slot = kStrokeBox / double(std::max<qsizetype>(5, plan.completions.size()));
    const double rootSize = std::min(110.0, 0.9 * slot);
    int place = 0;
    for (const RootCompletion &c : plan.completions) {
        // Each root and its key appear at the end of the stroke at which the root is read, one
        // slot per completion in reading order; an uncoded root shows 不取码 in place of a key.
        const double at = t.strokes[c.stroke].end;
        const double cx = slot * (place++ + 0.5);
        const StrokeRoot &root = plan.glyph.roots[c.root];
        writeText(x, cx, top + 120, rootSize, strokeColour(c.colour), root.text, at);
        writeText(x, cx, top + 190, std::min(56.0, slot / 3.2), strokeColour(c.colour),
                  root.coded ? QString(root.key.toUpper()) : QStringLiteral("不取码"), at);
    }
    QString code;
    int letter = 0;
    const double letterWidth = 96;
    auto codeLetter = [&](QChar l, const QColor &colour, double at) {
        // Letters start 1.5 widths left of centre, so four letters sit at the centre −144, −48,
        // +48 and +144, centred as a group.
        writeText(x, kStrokeBox / 2 - 1.5 * letterWidth + letter++ * letterWidth, top + 310, 100, colour, QString(l),
                  at);
    };
    for (const RootCompletion &c : plan.completions)
        if (!c.letter.isNull())
            codeLetter(c.letter, strokeColour(c.colour), t.strokes[c.stroke].end);
    // The identification letter follows the root letters in the flash colour, and the shape's name
    // appears in the last slot's place; both show when the identification step starts.
    if (plan.hasIdentification()) {
        codeLetter(plan.glyph.identificationKey, kFlashColour, t.identificationStart);
        writeText(x, kStrokeBox - slot / 2, top + 190, 56, kFlashColour, shapeName(plan.glyph.shape),
                  t.identificationStart);
    }
    // A character whose code is an exception gets a red line with its dictionary code, shown from
    // the start.
    if (plan.glyph.codeException)
        writeText(x, kStrokeBox / 2, top + 362, 34, QColor(160, 0, 0),
                  QStringLiteral("编码例外：词典编码 %1").arg(plan.glyph.dictionaryCode));
    x.writeEndElement();
}

} // namespace

QString svgPathData(const QPainterPath &path)
{
    QStringList parts;
    // Qt stores a cubic as a CurveToElement holding the first control point, followed by two
    // CurveToDataElements (the second control point, then the end point), so the C and its six
    // numbers come out in order.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: parts << QStringLiteral("M") << num(e.x) << num(e.y); break;
        case QPainterPath::LineToElement: parts << QStringLiteral("L") << num(e.x) << num(e.y); break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C") << num(e.x) << num(e.y);
            break;
        case QPainterPath::CurveToDataElement: parts << num(e.x) << num(e.y); break;
        }
    }
    return parts.join(u' ');
}

QByteArray writingSvg(const WritingPlan &plan, const WritingTimeline &timeline)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(1);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("svg"));
    x.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    // Shown at a quarter of the viewBox size by default, while the viewBox keeps glyph units.
    x.writeAttribute(QStringLiteral("width"), QString::number(kStrokeBox / 4));
    x.writeAttribute(QStringLiteral("height"), QString::number(kSvgHeight / 4));
    x.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(kStrokeBox).arg(kSvgHeight));
    // character holds one code point, which becomes a string of one or two UTF-16 units.
    const QString ch = QString::fromUcs4(&plan.glyph.character, 1);
    // The title is the character, followed by the split code when there is one.
    x.writeTextElement(QStringLiteral("title"), plan.glyph.splitCode.isEmpty()
                                                    ? ch
                                                    : QStringLiteral("%1 %2").arg(ch, plan.glyph.splitCode));

    x.writeEmptyElement(QStringLiteral("rect"));
    x.writeAttribute(QStringLiteral("width"), num(kStrokeBox));
    x.writeAttribute(QStringLiteral("height"), num(kSvgHeight));
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
    writeGrid(x);

    const QList<WrittenStroke> &strokes = plan.glyph.strokes;
    x.writeStartElement(QStringLiteral("defs"));
    for (int s = 0; s < strokes.size(); ++s) {
        // Each outline is defined once inside its clip path, under its own id, so the clip, the
        // ghost and the glow all share it.
        x.writeStartElement(QStringLiteral("clipPath"));
        x.writeAttribute(QStringLiteral("id"), QStringLiteral("clip%1").arg(s));
        x.writeEmptyElement(QStringLiteral("path"));
        x.writeAttribute(QStringLiteral("id"), QStringLiteral("outline%1").arg(s));
        x.writeAttribute(QStringLiteral("d"), svgPathData(strokes[s].outline));
        x.writeEndElement();
    }
    x.writeEndElement();

    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("id"), QStringLiteral("ghost"));
    // The use elements take the group's ghost fill.
    x.writeAttribute(QStringLiteral("fill"), kGhostColour.name());
    for (int s = 0; s < strokes.size(); ++s) {
        x.writeEmptyElement(QStringLiteral("use"));
        x.writeAttribute(QStringLiteral("href"), QStringLiteral("#outline%1").arg(s));
    }
    x.writeEndElement();

    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("id"), QStringLiteral("strokes"));
    // timeline.strokes needs an entry for every stroke; each animated stroke paints over its
    // ghost.
    for (int s = 0; s < strokes.size(); ++s)
        writeStroke(x, plan, s, timeline.strokes[s]);
    x.writeEndElement();
    // The glow comes after the strokes so that it paints over them, and the band is written only
    // when the character has a split.
    if (plan.hasIdentification())
        writeIdentification(x, plan, timeline);
    if (plan.hasSplit())
        writeBand(x, plan, timeline);
    x.writeEndElement(); // svg
    x.writeEndDocument();
    return out;
}

} // namespace zu
