// The table builders on small sets of characters: orders, line formats,
// splitting over ids, the Wubi code fields and the frequency list.
#include "sources/FrequencyList.h"
#include "sources/WubiDictionary.h"
#include "tables/CharacterOrders.h"
#include "tables/ComponentStrokes.h"
#include "tables/TextTables.h"
#include "tables/WubiCodes.h"

#include <QtTest>

using namespace zu::datagen;

namespace {

CharacterFacts facts(QStringList readings, int strokes, int rank = INT_MAX)
{
    return CharacterFacts{std::move(readings), strokes, rank};
}

} // namespace

class TestTextTables : public QObject {
    Q_OBJECT
private slots:
    void pinyinOrderBySyllableToneStrokesCodePoint();
    void frequencyOrderKeepsUnrankedInGivenOrder();
    void gbkOrder();
    void pinyinTableLeadsWithGivenOrderThenGroupsBySyllable();
    void readingTableKeepsACharactersReadingsTogether();
    void strokeTableAndCharacterList();
    void splitAtLines_data();
    void splitAtLines();
    void componentStrokesUseTheFiveClasses();
    void wubiCodes_data();
    void wubiCodes();
    void frequencyList();
};

// The expected row sorts first by syllable, so a, ai, luo, lv and rong come in that order, with lv
// after luo. Within a syllable, tone decides, with the neutral tone after the fourth. Within róng,
// stroke count rises through 6, 9, 9, 9, 10, 12, 14, 14, 15, 16, and code point orders equal
// counts. 冗 comes only after every róng, and 〇, which has no reading, comes last.
void TestTextTables::pinyinOrderBySyllableToneStrokesCodePoint()
{
    FactsByCharacter f;
    f.insert("融", facts({"róng"}, 16));
    f.insert("镕", facts({"róng"}, 15));
    f.insert("蝾", facts({"róng"}, 14));
    f.insert("熔", facts({"róng"}, 14));  // U+7194 before 蝾 U+877E at 14 strokes
    f.insert("容", facts({"róng"}, 10));
    f.insert("荣", facts({"róng"}, 9));
    f.insert("绒", facts({"róng"}, 9));   // U+7ED2 before 荣 U+8363 at 9 strokes
    f.insert("戎", facts({"róng"}, 6));
    f.insert("冗", facts({"rǒng"}, 4));   // third tone after every second-tone róng
    f.insert("茸", facts({"róng"}, 9));
    f.insert("嵘", facts({"róng"}, 12));
    f.insert("吖", facts({"ā"}, 6));
    f.insert("啊", facts({"a", "ā"}, 10)); // neutral tone after the four tones
    f.insert("爱", facts({"ài"}, 10));
    f.insert("绿", facts({"lǜ", "lù"}, 11)); // lv after luo
    f.insert("落", facts({"luò"}, 12));
    f.insert("〇", facts({}, 1));        // no reading: last
    // The input is the container's own key order, so the expected row has to come from the sort
    // and not from the order written here.
    const QStringList in = f.keys();
    QCOMPARE(pinyinOrder(in, f).join(""), QStringLiteral("吖啊爱落绿戎绒茸荣容嵘熔蝾镕融冗〇"));
}

// Ranked characters come first by rank (的 1, 一 2). The unranked 亍 and 丌, both of 3 strokes, keep
// the order of the input rather than being sorted by strokes or code point.
void TestTextTables::frequencyOrderKeepsUnrankedInGivenOrder()
{
    FactsByCharacter f;
    f.insert("的", facts({"de"}, 8, 1));
    f.insert("一", facts({"yī"}, 1, 2));
    f.insert("亍", facts({"chù"}, 3));
    f.insert("丌", facts({"jī"}, 3));
    QCOMPARE(frequencyOrder({"亍", "一", "丌", "的"}, f), (QStringList{"的", "一", "亍", "丌"}));
}

void TestTextTables::gbkOrder()
{
    // GBK: 啊 B0A1, 阿 B0A2, 棹 E8FE, 镕 E946 (GBK extension), 椤 E9A1, 齄 F7FE.
    QCOMPARE(zu::datagen::gbkOrder({"齄", "椤", "镕", "阿", "棹", "啊"}),
             (QStringList{"啊", "阿", "棹", "镕", "椤", "齄"}));
}

// Characters in the first list lead, in that order; those in the second are grouped under each
// syllable.
void TestTextTables::pinyinTableLeadsWithGivenOrderThenGroupsBySyllable()
{
    FactsByCharacter f;
    f.insert("的", facts({"de", "dí", "dì"}, 8, 1));
    f.insert("了", facts({"le", "liǎo"}, 2, 5));
    f.insert("绿", facts({"lǜ", "lù"}, 11, 900));
    f.insert("錒", facts({"kē", "ā"}, 16));
    f.insert("阿", facts({"ā"}, 7, 400));
    f.insert("吖", facts({"ā"}, 6));
    f.insert("麼", facts({"me", "mó"}, 14, 3000));
    // Lines are character, "#", key, "*" and CRLF. Tones are dropped and ü is written v, so 的's dí
    // and dì become one di line. Under a, 阿 with rank 400 comes before the unranked 吖 and 錒, and
    // 錒's ke line follows.
    const QString table = pinyinTable({"的", "了", "绿"}, {"錒", "吖", "麼", "阿"}, f);
    QCOMPARE(table, QStringLiteral("的#de*\r\n的#di*\r\n了#le*\r\n了#liao*\r\n绿#lv*\r\n绿#lu*\r\n"
                                   "阿#a*\r\n吖#a*\r\n錒#a*\r\n錒#ke*\r\n麼#me*\r\n麼#mo*\r\n"));
}

// Readings keep their tone marks and their given order, with no "#" or "*". The characters follow
// the given order 和 then 中.
void TestTextTables::readingTableKeepsACharactersReadingsTogether()
{
    FactsByCharacter f;
    f.insert("中", facts({"zhōng", "zhòng"}, 4));
    f.insert("和", facts({"hé", "hè", "hú", "huó", "huò", "huo"}, 8));
    const QString table = readingTable({"和", "中"}, f);
    // Every Latin g in a reading is written as another g-shaped character, and the check after
    // this confirms that no ASCII g is left.
    QCOMPARE(table, QStringLiteral("和hé\r\n和hè\r\n和hú\r\n和huó\r\n和huò\r\n和huo\r\n"
                                   "中zhōnɡ\r\n中zhònɡ\r\n"));
    QVERIFY(!table.contains(u'g'));
}

void TestTextTables::strokeTableAndCharacterList()
{
    // The stroke table takes its strokes from the lambda passed in, not from a table of its own.
    const QString table = strokeTable({"的", "一"}, [](const QString &ch) {
        return ch == "一" ? QStringLiteral("一") : QStringLiteral("丿丨乙一一丿乙丶");
    });
    QCOMPARE(table, QStringLiteral("的#丿丨乙一一丿乙丶*\r\n一#一*\r\n"));
    // The character list is one line holding every character, ended by a single CRLF.
    QCOMPARE(characterList({"啊", "阿", "埃"}), QStringLiteral("啊阿埃\r\n"));
}

void TestTextTables::splitAtLines_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("count");
    // Each line of big holds 1 to 7 copies of one character plus "#x*\r\n", so every line is 6 to
    // 12 code units long.
    QString big;
    for (int i = 0; i < 1000; ++i)
        big += QString(i % 7 + 1, QChar(0x4E00 + i)) + "#x*\r\n";
    QTest::newRow("1,000 lines in 8") << big << 8;
    QTest::newRow("1,000 lines in 4") << big << 4;
    QTest::newRow("one piece") << big << 1;
    QTest::newRow("as many lines as pieces") << QStringLiteral("a\r\nb\r\nc\r\n") << 3;
    // The 100 b's plus CRLF make a 102-unit line, more than a quarter of this 110-unit table.
    QTest::newRow("one long line among short ones")
        << QStringLiteral("a\r\n") + QString(100, u'b') + "\r\nc\r\nd\r\n" << 4;
}

void TestTextTables::splitAtLines()
{
    QFETCH(QString, table);
    QFETCH(int, count);
    const QStringList pieces = zu::datagen::splitAtLines(table, count);
    // Splitting must give exactly count pieces and lose nothing, even when there are only as many
    // lines as pieces.
    QCOMPARE(pieces.size(), count);
    QCOMPARE(pieces.join(QString()), table);
    for (const QString &p : pieces)
        QVERIFY2(p.endsWith("\r\n"), qPrintable(p.left(20)));
    // Shares of about equal size: none more than a line longer than its share.
    const qsizetype longestLine = 105;
    // 105 is above the 102-unit long line and the 12-unit lines of big. In the three-line row, for
    // example, each piece may be at most 9 / 3 + 105 units.
    for (const QString &p : pieces)
        QVERIFY(p.size() <= table.size() / count + longestLine);
}

void TestTextTables::componentStrokesUseTheFiveClasses()
{
    // Only the five class characters may appear in a component's strokes.
    const QString classes = QStringLiteral("一丨丿丶乙");
    const QStringList components{"丨", "丬", "丶", "丿", "亠", "冖", "冫", "刂", "匚", "卩", "夂",
                                 "宀", "屮", "廴", "彐", "彡", "彳", "忄", "扌", "氵", "灬", "犭",
                                 "疒", "礻", "纟", "艹", "衤", "讠", "辶", "阝", "饣"};
    for (const QString &ch : components) {
        const QString strokes = componentStrokes(ch);
        QVERIFY2(!strokes.isEmpty(), qPrintable(ch));
        for (QChar s : strokes)
            QVERIFY2(classes.contains(s), qPrintable(ch));
    }
    QCOMPARE(componentStrokes("氵"), QStringLiteral("丶丶一"));
    QCOMPARE(componentStrokes("辶"), QStringLiteral("丶乙丶"));
    // 江 is a whole character and not a component, so it gets no strokes.
    QVERIFY(componentStrokes("江").isEmpty());
}

void TestTextTables::wubiCodes_data()
{
    QTest::addColumn<QStringList>("dictionaryCodes");
    // text0 is the character, code1 its longest code, and code2 and code3 the shorter codes the
    // rows show being kept.
    QTest::addColumn<QStringList>("fields"); // text0, code1, code2, code3
    // The rime-data-wubi entries of these characters.
    QTest::newRow("中: two simple codes") << QStringList{"k", "kh", "khk"}
                                         << QStringList{"中", "khk", "k", "kh"};
    // q is kept even though trnt does not begin with it.
    QTest::newRow("我: a first-level code that is no beginning")
        << QStringList{"q", "trn", "trnt"} << QStringList{"我", "trnt", "q", "trn"};
    // Of o, yl and yly, only the two shortest fill code2 and code3.
    QTest::newRow("为: the two shortest of three") << QStringList{"o", "yl", "yly", "ylyi"}
                                                  << QStringList{"为", "ylyi", "o", "yl"};
    QTest::newRow("镕: full code only") << QStringList{"qpwk"} << QStringList{"镕", "qpwk", "", ""};
    // gxf, three letters that do not begin gxgi, is left out. In contrast, 我's one-letter q is
    // kept.
    QTest::newRow("纛: a short entry of another code")
        << QStringList{"gxf", "gxgi"} << QStringList{"纛", "gxgi", "", ""};
}

void TestTextTables::wubiCodes()
{
    QFETCH(QStringList, dictionaryCodes);
    QFETCH(QStringList, fields);
    WubiDictionary dict;
    // The dictionary holds only the row's character, so looking up 無 must fail and return false.
    dict.codes.insert(fields[0], dictionaryCodes);
    zu::CharRecord record;
    QVERIFY(fillCodes(record, fields[0], dict));
    QCOMPARE((QStringList{record.text0, record.code1, record.code2, record.code3}), fields);
    QVERIFY(!fillCodes(record, "無", dict));
}

void TestTextTables::frequencyList()
{
    // Fields are tab-separated: rank, character, count and more.
    const FrequencyList list = parseFrequencyList("1\t的\t7922684\t4.09\tde/di2/di4\tof\n"
                                                  "2\t一\t3050722\t5.67\tyi1\tone\n"
                                                  "x\t是\t2615490\n"       // no rank
                                                  "4\t不是\t2237915\n"     // not one character
                                                  "5\n"                    // no character
                                                  "\n"
                                                  "6\t的\t1\n"             // listed again
                                                  "7\t𠀀\t1\n");
    QCOMPARE(list.malformedLines, 3);
    QCOMPARE(list.rank("的"), 1);
    QCOMPARE(list.rank("一"), 2);
    // 𠀀 takes two UTF-16 units but still counts as one character.
    QCOMPARE(list.rank("𠀀"), 7);
    // 是's rank field is not a number, so it ends up with no rank, which reads as INT_MAX.
    QCOMPARE(list.rank("是"), INT_MAX);
}

QTEST_GUILESS_MAIN(TestTextTables)
#include "tst_texttables.moc"
