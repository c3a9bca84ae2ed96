// The command-line answer over the fixture data.
#include "FixtureData.h"
#include "analysis/CharacterAnalysis.h"
#include "analysis/QueryReport.h"

#include <QTest>

using namespace zu;
using zu::test::FixtureData;

// A legend naming the roots of keys g and l in column 0 and y in column 0 and
// 1; every other cell is blank.
QString smallLegend()
{
    QStringList rows(25);
    rows[6] = "王";
    rows[11] = "田";
    rows[24] = "言\t讠";
    return rows.join('\n') + '\n';
}

class QueryReportTest : public QObject {
    Q_OBJECT
    FixtureData fixture;

private slots:
    void initTestCase() { QVERIFY(fixture.ok()); }

    void splitCharacters()
    {
        QCOMPARE(SplitCharacters("中国"), QStringList({"中", "国"}));
        QCOMPARE(SplitCharacters("中😀国"), QStringList({"中", "😀", "国"}));
        QCOMPARE(SplitCharacters(""), QStringList());
    }

    void allCodes()
    {
        CharRecord r;
        r.code1 = "lgyi";
        r.code2 = "l";
        r.code3 = "l";
        QCOMPARE(AllCodes(r), QStringList({"lgyi", "l"}));
        r.code1.clear();
        r.code3 = "lg";
        QCOMPARE(AllCodes(r), QStringList({"l", "lg"}));
    }

    void knownCharacter()
    {
        const QueryAnswer a = AnswerQuery(fixture.data(), "国", "https://example.org/s?wd=%B9%FA", smallLegend());
        QVERIFY(a.found);
        const QStringList lines = a.text.split('\n');
        QCOMPARE(lines.value(0), "国");
        QCOMPARE(lines.value(1), "  拼音：");
        QCOMPARE(lines.value(2), "  编码：lgyi l lg");
        // The roots of the full code, each by its name with its key, not just
        // the one mark that the one-letter code shows in the window.
        QCOMPARE(lines.value(3), "  拆分：田 L, 王 G, 言 Y");
        QCOMPARE(lines.value(4), "  搜索：https://example.org/s?wd=%B9%FA");
        QCOMPARE(lines.size(), 6); // ends in a line end
    }

    // Codes from a damaged data file, and a control character asked for, are
    // printed with their control characters replaced.
    void controlCharactersReplaced()
    {
        ProgramData data = fixture.data();
        const int guo = ListedIndex(data.lists.codeOrder(), "国");
        QVERIFY(guo >= 0);
        CharRecord &r = data.files.charRecords[size_t(guo)];
        r.code1 = QStringLiteral("\x1b]0;owned\x07\x1b[2J");
        r.code2 = QStringLiteral("l\r\n\x7f\u009b");
        for (const QString &c : {QStringLiteral("国"), QStringLiteral("\x1b"), QStringLiteral("\u0085")}) {
            const QueryAnswer a = AnswerQuery(data, c, "https://example.org/s?wd=\x1b", smallLegend());
            QCOMPARE(a.text.count(u'\n'), 5);
            for (QChar ch : a.text)
                QVERIFY2(ch == u'\n' || ch.category() != QChar::Other_Control,
                         qPrintable(QString::number(ch.unicode(), 16)));
        }
        const QStringList lines = AnswerQuery(data, "国", "x", smallLegend()).text.split(u'\n');
        QCOMPARE(lines.value(2), QStringLiteral("  编码：\uFFFD]0;owned\uFFFD\uFFFD[2J l\uFFFD\uFFFD\uFFFD\uFFFD lg"));
    }

    void rootWithoutANameShowsItsPair()
    {
        QString legend = smallLegend();
        legend.replace("田", "");
        const QueryAnswer a = AnswerQuery(fixture.data(), "国", "address", legend);
        QCOMPARE(a.text.split('\n').value(3), "  拆分：l0 L, 王 G, 言 Y");
    }

    void unknownCharacter_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("readings");
        QTest::newRow("traditional") << "國" << "ɡuó";
        QTest::newRow("comma") << "，" << "";
        QTest::newRow("emoji") << "😀" << "";
    }
    void unknownCharacter()
    {
        QFETCH(QString, c);
        QFETCH(QString, readings);
        const QueryAnswer a = AnswerQuery(fixture.data(), c, "address", smallLegend());
        QVERIFY(!a.found);
        const QStringList lines = a.text.split('\n');
        QCOMPARE(lines.value(0), c);
        QCOMPARE(lines.value(1), "  拼音：" + readings);
        QCOMPARE(lines.value(2), "  编码：无");
        QCOMPARE(lines.value(3), "  拆分：无");
    }

    void knownCharacterWithoutRoots()
    {
        const QueryAnswer a = AnswerQuery(fixture.data(), "辛", "address", smallLegend());
        QVERIFY(a.found);
        QCOMPARE(a.text.split('\n').value(3), "  拆分：无");
    }
};

QTEST_APPLESS_MAIN(QueryReportTest)
#include "tst_queryreport.moc"
