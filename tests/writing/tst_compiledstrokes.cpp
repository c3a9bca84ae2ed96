// The compiled strokes.dat against its sources: every character of the glyph
// package is in it with its strokes as the package draws them, and for every
// character with a split the coloured strokes are exactly the coded roots'
// strokes of the decomposition (as its report lists them), read in code order.
#include "data/StrokeFile.h"
#include "sources/HanziWriterData.h"
#include "writing/WritingPlan.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

using namespace zu;

namespace {

const QString kGlyphDir = QStringLiteral(ZU_NPM_DIR "/hanzi-writer-data");

const StrokeFile &compiled()
{
    static const StrokeFile file = StrokeFile::load(QStringLiteral(ZU_BUILD_DIR "/"));
    return file;
}

struct ReportLine {
    QString ch, fullCode, roots, rootString, strokes, flag;
};

QList<ReportLine> decompositionReport()
{
    QList<ReportLine> out;
    QFile f(QStringLiteral(ZU_BUILD_DIR "/reports/decomposition.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    f.readLine(); // header
    while (!f.atEnd()) {
        const QStringList c = QString::fromUtf8(f.readLine()).chopped(1).split(u'\t');
        if (c.size() == 7)
            out << ReportLine{c[0], c[1], c[3], c[4], c[5], c[6]};
    }
    return out;
}

} // namespace

class CompiledStrokesTest : public QObject {
    Q_OBJECT
private slots:
    void holdsEveryCharacterOfThePackage()
    {
        QVERIFY(!compiled().problem());
        int characters = 0;
        for (const QString &file : QDir(kGlyphDir).entryList({QStringLiteral("*.json")}, QDir::Files))
            characters += file.chopped(5).toUcs4().size() == 1;
        QVERIFY(characters > 9000);
        QCOMPARE(compiled().size(), characters);
    }

    void strokesAreThePackages_data()
    {
        QTest::addColumn<QString>("ch");
        for (const char *ch : {"国", "永", "我", "體", "⺀"})
            QTest::newRow(ch) << QString::fromUtf8(ch);
    }
    void strokesAreThePackages()
    {
        QFETCH(QString, ch);
        const std::optional<zu::datagen::HanziGlyph> source = zu::datagen::loadHanziGlyph(kGlyphDir, ch);
        QVERIFY(source);
        const std::optional<CharacterStrokes> strokes = compiled().character(ch.toUcs4().value(0));
        QVERIFY(strokes);
        QCOMPARE(strokes->strokes.size(), source->strokes.size());
        for (qsizetype s = 0; s < source->strokes.size(); ++s) {
            QCOMPARE(strokes->strokes[s].outline, strokeBoxPath(source->strokes[s].outline));
            QCOMPARE(strokes->strokes[s].median.size(), source->strokes[s].median.size());
            const QPointF first = source->strokes[s].median.first();
            QCOMPARE(strokes->strokes[s].median.first(), QPointF(first.x(), 900 - first.y()));
        }
    }

    void splitIsTheDecompositions()
    {
        const QList<ReportLine> report = decompositionReport();
        QCOMPARE(report.size(), 6764);
        int split = 0, exceptions = 0;
        for (const ReportLine &line : report) {
            const std::optional<CharacterStrokes> strokes = compiled().character(line.ch.toUcs4().value(0));
            QVERIFY2(strokes, qPrintable(line.ch));
            const WritingPlan plan = planWriting(*strokes);
            if (line.roots.isEmpty()) {
                QVERIFY2(plan.completions.isEmpty(), qPrintable(line.ch));
                continue;
            }
            ++split;
            // Coded root i of the report is drawn in colour i, and only its strokes are.
            const QStringList rootStrokes = line.strokes.split(u'/');
            for (int i = 0; i < rootStrokes.size(); ++i) {
                QSet<int> expected, coloured;
                for (const QString &s : rootStrokes[i].split(u','))
                    expected << s.toInt();
                for (int s = 0; s < plan.strokeCount(); ++s)
                    if (plan.strokeColour[s] == i)
                        coloured << s;
                QVERIFY2(coloured == expected, qPrintable(QStringLiteral("%1 root %2").arg(line.ch).arg(i)));
            }
            for (int s = 0; s < plan.strokeCount(); ++s)
                QVERIFY2(plan.strokeColour[s] < int(rootStrokes.size()), qPrintable(line.ch));
            // Roots are read in code order: the letters as they are written
            // are the report's keys, in order.
            QString keys;
            for (qsizetype i = 0; i < line.rootString.size(); i += 2)
                keys += line.rootString[i];
            QVERIFY2(plan.codeAfter(plan.strokeCount()) == keys, qPrintable(line.ch));
            QCOMPARE(strokes->codeException, line.flag.startsWith(QStringLiteral("code ")));
            exceptions += strokes->codeException;
            if (plan.hasIdentification())
                QCOMPARE(plan.codeAfter(plan.strokeCount()) + strokes->identificationKey, strokes->splitCode);
        }
        QVERIFY(split > 6700);
        qInfo("%d characters with a split, %d code exceptions", split, exceptions);
    }

    // The closing stroke of 国 is 囗's, drawn last but read first; 这 flashes
    // 文's last stroke, not 辶's.
    void examples()
    {
        const WritingPlan guo = planWriting(*compiled().character(U'国'));
        QCOMPARE(guo.codeAfter(guo.strokeCount()), QStringLiteral("lgy"));
        QCOMPARE(guo.outOfOrder.indexOf(true), 7);
        QCOMPARE(guo.glyph.identificationKey, QChar(u'i'));
        QCOMPARE(guo.glyph.shape, CharacterShape::Other);
        QCOMPARE(guo.glyph.identificationStroke, 6);
        const CharacterStrokes zhe = *compiled().character(U'这');
        QCOMPARE(zhe.identificationStroke, 3);
        QCOMPARE(zhe.strokes[3].root, 0);
    }
};

QTEST_APPLESS_MAIN(CompiledStrokesTest)
#include "tst_compiledstrokes.moc"
