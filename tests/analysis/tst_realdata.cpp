// The analysis over the compiled tables and data files in the build folder.
#include "analysis/CharacterAnalysis.h"
#include "analysis/CodeExceptions.h"
#include "analysis/KeyPositions.h"
#include "analysis/ComponentStrip.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "glyph/ComponentColouring.h"

#include <QTest>

using namespace zu;

namespace {

int countColour(const QImage &strip, QRgb colour, int copy)
{
    int count = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 108 * copy; x < 108 * copy + 108; ++x)
            count += strip.pixel(x, y) == colour;
    return count;
}

} // namespace

class RealDataTest : public QObject {
    Q_OBJECT
    ProgramData data;

private slots:
    void initTestCase()
    {
        data = ProgramData::load(StringTables::fromDirectory(ZU_BUILD_DIR "/strings"), ZU_BUILD_DIR "/");
        QCOMPARE(data.lists.codeOrder().size(), 6766);
        QVERIFY(!data.rootTable.isEmpty());
    }

    void zhong()
    {
        const CharacterAnalysis a = AnalyseCharacter(data, "中");
        QCOMPARE(a.readings, "zhōnɡ zhònɡ");
        QCOMPARE(a.shownCode, "k"); // a first-level simple code
        QCOMPARE(a.charIndex, data.lists.CodeOrderIndex("中"));
        // Both roots, each joined to its own key: 口 to K, 丨 to H.
        QCOMPARE(a.marks.size(), size_t(2));
        QCOMPARE(a.marks[0].key, "k");
        QCOMPARE(a.marks[0].line, QLine(4380, 4560, 8340, 6150));
        QCOMPARE(a.marks[1].key, "h");
        QCOMPARE(a.marks[1].line, QLine(4380 + 108 * 15, 4560, 6340, 6150));
    }

    // The shown code stays the shortest; every root's line goes to the key
    // that carries it. A one-letter simple code names only its first root's
    // key (有 is e, but 𠂇 sits on d): its roots are shown, up to four, each
    // with its own key, as a two-letter code shows its two.
    void marksGoToTheRootsKeys_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("keys");
        QTest::newRow("有, one letter") << "有" << "e" << "de";
        QTest::newRow("我, one letter") << "我" << "q" << "trnt";
        QTest::newRow("不, one letter") << "不" << "i" << "gi";
        QTest::newRow("和, one letter") << "和" << "t" << "tk";
        QTest::newRow("国, one letter") << "国" << "l" << "lgy";
        QTest::newRow("爱, two letters") << "爱" << "ep" << "ep";
        QTest::newRow("镕, full code") << "镕" << "qpwk" << "qpwk";
    }
    void marksGoToTheRootsKeys()
    {
        QFETCH(QString, c);
        QFETCH(QString, shown);
        QFETCH(QString, keys);
        const CharacterAnalysis a = AnalyseCharacter(data, c);
        QCOMPARE(a.shownCode, shown);
        QString got;
        for (size_t k = 0; k < a.marks.size(); ++k) {
            got += a.marks[k].key;
            QCOMPARE(a.marks[k].root.left(1), a.marks[k].key);
            QCOMPARE(a.marks[k].line.p2(), KeyLineEnd(a.marks[k].key));
        }
        QCOMPARE(got, keys);
    }

    void fullCodeMarksEveryRoot()
    {
        // 国's full code lgyi has a root for each of its first three letters.
        const std::vector<RootMark> full = RootMarks(data.rootTable, "国", "lgyi");
        QCOMPARE(full.size(), size_t(3));
        for (size_t k = 0; k < full.size(); ++k)
            QCOMPARE(full[k].root.left(1), QString("lgy").mid(qsizetype(k), 1));
    }

    // A character whose dictionary code no textbook split gives says so; one
    // whose split gives its code says nothing.
    void codeExceptionNote()
    {
        QCOMPARE(AnalyseCharacter(data, "夔").codeNote, "词典编码 uhtt 与拆分不一致");
        QCOMPARE(AnalyseCharacter(data, "国").codeNote, QString());
        QVERIFY(CodeExceptions::compiledIn().size() >= 1);
    }

    void rong()
    {
        const CharacterAnalysis a = AnalyseCharacter(data, "镕");
        QCOMPARE(a.charIndex, 5353);
        QCOMPARE(a.readings, "rónɡ");
        QVERIFY(a.known());
        QCOMPARE(a.shownCode.size(), 4);
        QCOMPARE(a.marks.size(), size_t(4));
    }

    void notAmongTheKnownCharacters_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<bool>("hasReadings");
        QTest::newRow("full-width comma") << "，" << false;
        QTest::newRow("emoji") << "😀" << false;
        QTest::newRow("line feed") << "\n" << false;
    }
    void notAmongTheKnownCharacters()
    {
        QFETCH(QString, c);
        QFETCH(bool, hasReadings);
        const CharacterAnalysis a = AnalyseCharacter(data, c);
        QCOMPARE(a.shownCode, "无");
        QCOMPARE(a.charIndex, -1);
        QVERIFY(a.marks.empty());
        QCOMPARE(!a.readings.isEmpty(), hasReadings);
    }

    // A traditional form is not one of the 6,764 but has its code from the
    // extension; it shows a split only when the split's keys are its code's.
    void traditionalFormFromTheExtension()
    {
        const CharacterAnalysis a = AnalyseCharacter(data, "錒");
        QCOMPARE(a.charIndex, -1);
        QVERIFY(a.known());
        QCOMPARE(a.shownCode, "qbsk");
        QVERIFY(!a.readings.isEmpty());
        QCOMPARE(a.lacksSplit(), a.marks.empty());
        QString keys;
        for (const RootMark &m : a.marks)
            keys += m.root.left(1);
        QVERIFY(a.shownCode.startsWith(keys));
    }

    void stripOfRong()
    {
        const CharacterAnalysis a = AnalyseCharacter(data, "镕");
        QImage strip = BlankStrip();
        QVERIFY(PaintComponentStrip(strip, data, a));
        // Copy k shows one root in green and, from copy 1 on, earlier ones in grey.
        for (int k = 0; k < 4; ++k) {
            QVERIFY2(countColour(strip, kHighlightColour, k) > 0, qPrintable(QString::number(k)));
            QCOMPARE(countColour(strip, kEarlierRootColour, k) > 0, k > 0);
        }
    }

    void everyKnownCharacterHasAGlyph()
    {
        const QString list = data.lists.codeOrder();
        int missing = 0;
        for (int i = 0; i < 6764; ++i)
            missing += !LoadGlyphPicture(data, list.mid(i, 1)).has_value();
        QCOMPARE(missing, 0);
    }
};

QTEST_MAIN(RealDataTest)
#include "tst_realdata.moc"
