// The analysis of one character over the fixture tables: link, readings, shown
// code, index, marks, and the characters that take the "无" path.
#include "FixtureData.h"
#include "analysis/CharacterAnalysis.h"

#include <QTest>

using namespace zu;
using zu::test::FixtureData;

// The fixture is built once, when the test object is, and all tests read the same data.
class CharacterAnalysisTest : public QObject {
    Q_OBJECT
    FixtureData fixture;

private slots:
    // A failed write stops every test here.
    void initTestCase() { QVERIFY(fixture.ok()); }

    // Surrogate pairs count as one character, a lone surrogate counts as one on its own, and
    // "more" is true whenever anything follows the first.
    void firstCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("more");
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("one") << "中" << "中" << false;
        QTest::newRow("two") << "中国" << "中" << true;
        QTest::newRow("emoji alone") << "😀" << "😀" << false;
        QTest::newRow("emoji first") << "😀中" << "😀" << true;
        QTest::newRow("rare ideograph then one") << "𠀀中" << "𠀀" << true;
        QTest::newRow("character then emoji") << "中😀" << "中" << true;
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "中" << QString(QChar(0xD83D)) << true;
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << QString(QChar(0xDE00)) << false;
    }
    void firstCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(bool, more);
        QCOMPARE(FirstCharacter(text), first);
        QCOMPARE(HoldsMoreThanOneCharacter(text), more);
    }

    // The shortest non-empty field of at most four letters is shown, with a tie going to the later
    // field: in abc, ab, ac the two-letter fields tie and code3's ac wins.
    void shownCode_data()
    {
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QString>("code2");
        QTest::addColumn<QString>("code3");
        QTest::addColumn<QString>("shown");
        QTest::newRow("abcd ab empty") << "abcd" << "ab" << "" << "ab";
        QTest::newRow("later field wins a tie") << "abc" << "ab" << "ac" << "ac";
        QTest::newRow("one letter beats all") << "abcd" << "a" << "ab" << "a";
        QTest::newRow("only the full code") << "lgyi" << "" << "" << "lgyi";
        QTest::newRow("longer than four never") << "abcde" << "" << "" << "";
        QTest::newRow("all empty") << "" << "" << "" << "";
    }
    void shownCode()
    {
        CharRecord r;
        QFETCH(QString, code1);
        QFETCH(QString, code2);
        QFETCH(QString, code3);
        r.code1 = code1;
        r.code2 = code2;
        r.code3 = code3;
        QTEST(ShownCode(r), "shown");
    }

    // Readings come from every line that starts with the character, joined by spaces in table
    // order, with at most five shown: 和 has seven lines.
    void readings_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("readings");
        QTest::newRow("two lines apart") << "中" << "zhōnɡ zhònɡ";
        QTest::newRow("four in table order") << "行" << "xínɡ hánɡ hànɡ hénɡ";
        QTest::newRow("seven lines, five shown") << "和" << "hé he huo hè hú";
        QTest::newRow("line in the second piece") << "乙" << "yǐ";
        QTest::newRow("no line") << "，" << "";
        // Only a line's first character has readings: letters, digits and
        // marks that occur inside readings have none.
        QTest::newRow("a letter inside readings") << "ɡ" << "";
        QTest::newRow("a plain letter") << "z" << "";
        QTest::newRow("a toned vowel") << "ó" << "";
    }
    void readings()
    {
        QFETCH(QString, c);
        QTEST(ReadingsCaption(fixture.data().readingTable, c), "readings");
    }

    // Lines that begin with the searched units without being that whole
    // character, and units inside readings, give nothing.
    void readingsOnlyForAWholeCharacterAtALineStart_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("readings");
        QTest::newRow("character") << "中" << "zhōnɡ";
        QTest::newRow("character outside the BMP") << "𠀀" << "qiū";
        // 𠀀's high surrogate alone matches no line, though 𠀀's line starts with it.
        QTest::newRow("its first half alone") << QString(QChar(0xD840)) << "";
        QTest::newRow("digit inside a reading") << "2" << "";
        QTest::newRow("punctuation inside a reading") << "," << "";
        QTest::newRow("letter starting a reading") << "q" << "";
        // Two characters match no line, even though the table's first line starts with 中.
        QTest::newRow("two characters") << "中国" << "";
    }
    void readingsOnlyForAWholeCharacterAtALineStart()
    {
        QFETCH(QString, c);
        const QString table = QStringLiteral("中zhōnɡ\r\n𠀀qiū\r\n国guo2,kuo\r\n");
        QTEST(ReadingsCaption(table, c), "readings");
    }

    void readingRunsToTheTableEndWithoutLineEnd()
    {
        // The last line needs no line end: its reading runs to the end of the table.
        QCOMPARE(ReadingsCaption(QStringLiteral("中zhōnɡ\r\n中zhònɡ"), "中"), QStringLiteral("zhōnɡ zhònɡ"));
    }

    // charIndex is the position in code order: 甲 0, 中 8, 国 9 and 镕 10 at its end. The code shown
    // is ShownCode's pick (中's k over khk, 国's l over lgyi and lg), and the marks count the roots
    // in the root-table entry (中 k0h0 two, 国 l0g0y0 three). Characters outside the code-order list
    // get -1, 无 and no marks, yet may still have readings, as 國 and 和 do.
    void analysis_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("readings");
        QTest::addColumn<int>("charIndex");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("marks");
        // A one-letter simple code marks every root (up to four) on its own key.
        QTest::newRow("中") << "中" << "zhōnɡ zhònɡ" << 8 << "k" << 2;
        QTest::newRow("甲, two marks") << "甲" << "jiǎ" << 0 << "gh" << 2;
        QTest::newRow("镕, list end") << "镕" << "rónɡ" << 10 << "qpmh" << 2;
        QTest::newRow("国, one-letter code") << "国" << "" << 9 << "l" << 3;
        // 辛 keeps its index and code but, with no root-table entry, gets no marks.
        QTest::newRow("辛, no root entry") << "辛" << "" << 7 << "kkk" << 0;
        QTest::newRow("traditional form") << "國" << "ɡuó" << -1 << "无" << 0;
        QTest::newRow("和, readings only") << "和" << "hé he huo hè hú" << -1 << "无" << 0;
        QTest::newRow("full-width comma") << "，" << "" << -1 << "无" << 0;
        QTest::newRow("emoji") << "😀" << "" << -1 << "无" << 0;
        QTest::newRow("rare ideograph") << "𠀀" << "" << -1 << "无" << 0;
        // The code-order list ends in CR LF; neither is a character.
        QTest::newRow("carriage return") << "\r" << "" << -1 << "无" << 0;
        QTest::newRow("line feed") << "\n" << "" << -1 << "无" << 0;
    }
    void analysis()
    {
        QFETCH(QString, c);
        const CharacterAnalysis a = AnalyseCharacter(fixture.data(), c);
        QCOMPARE(a.character, c);
        // Every character, known or not, gets the search link caption.
        QCOMPARE(a.linkCaption, QStringLiteral("搜索“") + c + QStringLiteral("”字"));
        QTEST(a.readings, "readings");
        QTEST(a.charIndex, "charIndex");
        QTEST(a.shownCode, "code");
        QTEST(int(a.marks.size()), "marks");
        // known() is true exactly when the character was found in the code-order list.
        QCOMPARE(a.known(), a.charIndex >= 0);
    }

    // Both marks of 甲 share the start height 4560 and the end height 6150; only their x positions
    // and cells differ.
    void marksOfAFixtureCharacter()
    {
        const CharacterAnalysis a = AnalyseCharacter(fixture.data(), "甲");
        QCOMPARE(a.marks.size(), size_t(2));
        QCOMPARE(a.marks[0].cell, 61);
        QCOMPARE(a.marks[1].cell, 72);
        QCOMPARE(a.marks[0].line, QLine(4380, 4560, 5340, 6150));
        QCOMPARE(a.marks[1].line, QLine(6000, 4560, 6340, 6150));
    }
};

QTEST_APPLESS_MAIN(CharacterAnalysisTest)
#include "tst_characteranalysis.moc"
