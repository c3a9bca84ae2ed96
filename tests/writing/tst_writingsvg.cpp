// The animated SVG: well-formed XML, one path per stroke in writing order,
// each in its root's colour, drawn at the player's times.
#include "StrokeFixture.h"
#include "writing/WritingSvg.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace zu;
using namespace zu::test;

namespace {

// Holds what parse keeps for each path inside the strokes group. clip comes from the last g opened
// in that group, and begin from the animate element that follows the path.
struct SvgStroke {
    int index = -1;
    QString colour;
    QString clip;
    QString begin; // of the sweep
};

// texts come from every text element in the document, inside the strokes group or not.
struct SvgContents {
    QList<SvgStroke> strokes;
    QStringList clipIds;
    QStringList texts; // the band's texts, in order
};

// inStrokes is the nesting depth inside the g with id "strokes". It is 1 on that group, rises by
// one on each nested start and falls on each end, so it returns to 0 when the group closes.
SvgContents parse(const QByteArray &svg, QString *error)
{
    SvgContents out;
    QXmlStreamReader x(svg);
    int inStrokes = 0;
    QString clip;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto a = x.attributes();
            if (inStrokes)
                ++inStrokes;
            else if (x.name() == u"g" && a.value("id") == u"strokes")
                inStrokes = 1;
            if (inStrokes && x.name() == u"g")
                clip = a.value("clip-path").toString();
            if (x.name() == u"clipPath")
                out.clipIds << a.value("id").toString();
            if (inStrokes && x.name() == u"path")
                out.strokes << SvgStroke{a.value("data-stroke").toInt(), a.value("stroke").toString(), clip, {}};
            // An animate sets begin on the most recent path, so each sweep is expected right after
            // its path.
            if (inStrokes && x.name() == u"animate" && !out.strokes.isEmpty())
                out.strokes.last().begin = a.value("begin").toString();
            // IncludeChildElements also joins the text of nested elements, and trimmed drops the
            // surrounding whitespace.
            if (x.name() == u"text")
                out.texts << x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (x.isEndElement() && inStrokes) {
            --inStrokes;
        }
    }
    // error is written only on failure, so the caller's empty string marks success.
    if (x.hasError())
        *error = x.errorString();
    return out;
}

} // namespace

class WritingSvgTest : public QObject {
    Q_OBJECT
private slots:
    // The rows cover a glyph with a root out of order, one with a root read without a letter, and
    // one with no split at all.
    void onePathPerStrokeInOrderColouredByRoot_data()
    {
        QTest::addColumn<CharacterStrokes>("glyph");
        QTest::newRow("国") << guo();
        QTest::newRow("我") << wo();
        QTest::newRow("no split") << makeCharacter({-1, -1, -1}, {}, QString());
    }
    void onePathPerStrokeInOrderColouredByRoot()
    {
        QFETCH(CharacterStrokes, glyph);
        const WritingPlan plan = planWriting(glyph);
        const WritingTimeline timeline = writingTimeline(plan, WritingPace::Normal);
        QString error;
        const SvgContents svg = parse(writingSvg(plan, timeline), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(svg.strokes.size(), plan.strokeCount());
        for (int s = 0; s < plan.strokeCount(); ++s) {
            const SvgStroke &path = svg.strokes[s];
            QCOMPARE(path.index, s);
            QCOMPARE(path.colour, strokeColour(plan.strokeColour[s]).name());
            // begin is the stroke's start rounded to whole milliseconds; for example, 1234.6 gives
            // "1235ms".
            QCOMPARE(path.begin, QStringLiteral("%1ms").arg(qRound64(timeline.strokes[s].start)));
            // clip is expected as url(#id). mid(5) drops "url(#" and chopped(1) drops ")", leaving
            // an id that a clipPath must declare.
            QVERIFY2(svg.clipIds.contains(path.clip.mid(5).chopped(1)), qPrintable(path.clip));
        }
    }

    void bandShowsRootsAndCodeAsTheyAreRead()
    {
        QString error;
        const WritingPlan guoPlan = planWriting(guo());
        const SvgContents svg = parse(writingSvg(guoPlan, writingTimeline(guoPlan, WritingPace::Normal)), &error);
        // Each root with its key, then the code letter by letter, the
        // identification letter and the shape last.
        QCOMPARE(svg.texts, (QStringList{"囗", "L", "王", "G", "丶", "Y", "l", "g", "y", "i", "杂合型"}));
        // 我 has no identification step, so its band shows no shape name. 不取码 is the text the strip
        // also uses for a root read without a letter.
        const WritingPlan woPlan = planWriting(wo());
        const SvgContents wo4 = parse(writingSvg(woPlan, writingTimeline(woPlan, WritingPace::Normal)), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(wo4.texts.contains(QStringLiteral("不取码")));
        QVERIFY(!wo4.texts.contains(QStringLiteral("杂合型")));
    }
};

// The SVG is built and parsed in memory, so no QApplication is created.
QTEST_APPLESS_MAIN(WritingSvgTest)
#include "tst_writingsvg.moc"
