// The Unihan reader and the reading rules: which reading is customary, the
// order of a character's readings, toneless forms and tones.
#include "sources/PinyinReadings.h"
#include "sources/Unihan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace zu::datagen;

class TestPinyinReadings : public QObject {
    Q_OBJECT
private slots:
    void parsesOnlyTheAskedFieldsAndCountsMalformedLines();
    void gb2312HanziAreRows16To87InCodeOrder();
    void dictionaryReadings_data();
    void dictionaryReadings();
    void readingOrder_data();
    void readingOrder();
    void toneless_data();
    void toneless();
    void readingsByCharacterDropsUnspellableReadings();
    void missingUnihanFileNamesThePackage();
    void corruptArchiveIsAnError();
};

// The input mixes comment lines, a blank line, a CRLF ending, an unrequested field and three
// broken lines. The last line has no line end but must still be read.
void TestPinyinReadings::parsesOnlyTheAskedFieldsAndCountsMalformedLines()
{
    const QByteArray text = "# Unihan_Readings.txt\n"
                            "#\tkMandarin\n"
                            "\n"
                            "U+4E2D\tkMandarin\tzhōng\r\n"
                            "U+4E2D\tkCantonese\tzung1\n"
                            "U+4E2D\tkTGHZ2013\t480.020:zhōng 481.040:zhòng\n"
                            "4E2E\tkMandarin\tfēng\n"      // no U+
                            "U+4E2F\tkMandarin\n"          // no value
                            "U+XYZ\tkMandarin\tkē\n"       // no code point
                            "U+20000\tkMandarin\tkē";      // last line without a line end
    UnihanFields fields;
    parseUnihanText(text, {"kMandarin", "kTGHZ2013"}, fields);
    // Only the no-"U+", no-value and bad-code-point lines count as malformed. The kCantonese line
    // is skipped silently because that field was not asked for.
    QCOMPARE(fields.malformedLines, 3);
    // The CRLF line's value comes back without its '\r'.
    QCOMPARE(fields.value("kMandarin", 0x4E2D), QStringLiteral("zhōng"));
    QCOMPARE(fields.value("kTGHZ2013", 0x4E2D), QStringLiteral("480.020:zhōng 481.040:zhòng"));
    QCOMPARE(fields.value("kMandarin", 0x20000), QStringLiteral("kē"));
    QVERIFY(!fields.values.contains("kCantonese"));
    // Only 0x4E2D and 0x20000 are stored under kMandarin; malformed lines add nothing.
    QCOMPARE(fields.values.value("kMandarin").size(), 2);
}

// A kGB0 value is a four-digit row and cell number. Only rows 16 to 87 are kept, and the output is
// sorted by that number rather than by file order. For example 1601 comes before 1602, which comes
// before 8794. Row 01 and the non-numeric "x" are left out.
void TestPinyinReadings::gb2312HanziAreRows16To87InCodeOrder()
{
    UnihanFields fields;
    parseUnihanText("U+963F\tkGB0\t1602\n"  // 阿
                    "U+554A\tkGB0\t1601\n"  // 啊
                    "U+9F44\tkGB0\t8794\n"  // 齄
                    "U+3007\tkGB0\t0193\n"  // a symbol row
                    "U+4E00\tkGB0\tx\n",
                    {"kGB0"}, fields);
    QCOMPARE(gb2312Hanzi(fields), (QStringList{"啊", "阿", "齄"}));
}

// A value holds space-separated "locations:readings" entries. Locations may be comma-listed and
// starred, and readings are comma-separated. Readings keep the order in which they first appear,
// and repeats are dropped.
void TestPinyinReadings::dictionaryReadings_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("readings");
    QTest::newRow("modern dictionary") << "134.020:hé 135.090:hè" << QStringList{"hé", "hè"};
    QTest::newRow("several locations") << "1092.070*,1092.071:sóng" << QStringList{"sóng"};
    QTest::newRow("several readings") << "10584.020:yā,ā" << QStringList{"yā", "ā"};
    QTest::newRow("repeats dropped") << "10.1:a,b 11.2:b,c" << QStringList{"a", "b", "c"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestPinyinReadings::dictionaryReadings()
{
    QFETCH(QString, value);
    QFETCH(QStringList, readings);
    QCOMPARE(zu::datagen::dictionaryReadings(value), readings);
}

void TestPinyinReadings::readingOrder_data()
{
    QTest::addColumn<QString>("mandarin");
    QTest::addColumn<QString>("tghz");
    QTest::addColumn<QString>("xhc");
    QTest::addColumn<QString>("hanyu");
    // The columns are the kMandarin, kTGHZ2013, kXHC1983 and kHanyuPinyin values. In the 吖 row,
    // the customary yā is absent from the modern dictionary, so only ā is kept.
    QTest::addColumn<QStringList>("readings");
    // The Unihan values of real characters.
    QTest::newRow("吖: customary reading not in the modern dictionary")
        << "yā" << "001.010:ā" << "" << "10584.020:yā,ā" << QStringList{"ā"};
    QTest::newRow("中") << "zhōng" << "480.020:zhōng 481.040:zhòng" << "1494.100:zhōng 1501.040:zhòng"
                       << "10028.100:zhōng,zhòng" << QStringList{"zhōng", "zhòng"};
    // The customary xíng comes first. The kTGHZ2013 readings háng and héng follow, then the new
    // kXHC1983 ones, hàng and xìng. The kHanyuPinyin value adds nothing new.
    QTest::newRow("行: customary first, then the dictionaries")
        << "xíng" << "131.140:háng 136.100:héng 408.120:xíng"
        << "0442.080:háng 0443.050:hàng 0460.010:xìng 1290.030:xíng"
        << "20811.060:háng,xìng,xíng,hàng,héng"
        << QStringList{"xíng", "háng", "héng", "hàng", "xìng"};
    // Only the first kMandarin token, wàn, is treated as customary. The reading mò comes in
    // through kXHC1983.
    QTest::newRow("Taiwanese second kMandarin reading ignored")
        << "wàn mò" << "" << "1180.010:wàn 0790.050:mò" << "" << QStringList{"wàn", "mò"};
    // kHanyuPinyin is used only when both modern fields are empty.
    QTest::newRow("historical readings only without modern ones")
        << "kē" << "" << "" << "64213.070:kē,ā" << QStringList{"kē", "ā"};
    // Because kXHC1983 has a value, kHanyuPinyin's hè and huò are ignored.
    QTest::newRow("historical readings ignored with modern ones")
        << "hé" << "" << "0453.060:hé" << "10602.010:hè,hé,huò" << QStringList{"hé"};
    QTest::newRow("no customary reading") << "" << "" << "" << "1.1:yī" << QStringList{"yī"};
}

void TestPinyinReadings::readingOrder()
{
    QFETCH(QString, mandarin);
    QFETCH(QString, tghz);
    QFETCH(QString, xhc);
    QFETCH(QString, hanyu);
    QFETCH(QStringList, readings);
    QCOMPARE(commonReadingOrder(mandarin, tghz, xhc, hanyu), readings);
}

// Tone numbers run from 1 to 4 by the tone mark, and 5 means no mark. ü becomes v, and ê loses its
// circumflex.
void TestPinyinReadings::toneless_data()
{
    QTest::addColumn<QString>("toned");
    QTest::addColumn<QString>("toneless");
    QTest::addColumn<int>("tone");
    QTest::newRow("first tone") << "zhōng" << "zhong" << 1;
    QTest::newRow("second tone") << "hé" << "he" << 2;
    QTest::newRow("third tone") << "wǒ" << "wo" << 3;
    QTest::newRow("fourth tone") << "shì" << "shi" << 4;
    QTest::newRow("neutral tone") << "le" << "le" << 5;
    QTest::newRow("ü with a tone") << "lǜ" << "lv" << 4;
    QTest::newRow("ü without a tone") << "lü" << "lv" << 5;
    QTest::newRow("u with a tone stays u") << "lù" << "lu" << 4;
    QTest::newRow("tone on n (嗯)") << "ńg" << "ng" << 2;
    QTest::newRow("tone on m (呒)") << "ḿ" << "m" << 2;
    // The ê here is followed by a combining macron, which gives tone 1.
    QTest::newRow("ê") << "ê̄" << "e" << 1;
}

void TestPinyinReadings::toneless()
{
    QFETCH(QString, toned);
    QFETCH(QString, toneless);
    QFETCH(int, tone);
    QCOMPARE(tonelessPinyin(toned), toneless);
    QCOMPARE(toneNumber(toned), tone);
    QVERIFY(isToneless(toneless));
}

// The reading zhēng2 has a digit and the reading Qī has a capital letter, so both are dropped and
// counted, which gives 2. U+4E03 has no other reading, so it vanishes entirely. U+4E02 is read
// from kHanyuPinyin alone.
void TestPinyinReadings::readingsByCharacterDropsUnspellableReadings()
{
    UnihanFields fields;
    parseUnihanText("U+4E00\tkMandarin\tyī\n"
                    "U+4E01\tkMandarin\tdīng\n"
                    "U+4E01\tkXHC1983\t0222.010:dīng 1111.010:zhēng2\n"
                    "U+4E02\tkHanyuPinyin\t10001.010:kǎo\n"
                    "U+4E03\tkMandarin\tQī\n",
                    readingFields(), fields);
    const ReadingsByCharacter r = readingsByCharacter(fields);
    QCOMPARE(r.readings.value(0x4E00), QStringList{"yī"});
    QCOMPARE(r.readings.value(0x4E01), QStringList{"dīng"});
    QCOMPARE(r.readings.value(0x4E02), QStringList{"kǎo"});
    QVERIFY(!r.readings.contains(0x4E03));
    QCOMPARE(r.malformedReadings, 2);
}

// The message must name both the package to install and the archive file looked for in the
// Readings group.
void TestPinyinReadings::missingUnihanFileNamesThePackage()
{
    QTemporaryDir dir;
    try {
        loadUnihanFiles(dir.path(), {{"Readings", readingFields()}});
        QFAIL("a missing file must stop the compiler");
    } catch (const std::runtime_error &e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains("apt-get install unicode-data"), e.what());
        QVERIFY2(message.contains("Unihan_Readings.txt.bz2"), e.what());
    }
}

// Plain text saved under a .bz2 name must fail to decompress, not be read as text.
void TestPinyinReadings::corruptArchiveIsAnError()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("Unihan_Readings.txt.bz2"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("U+4E00\tkMandarin\tyī\n"); // plain text, not bzip2 data
    f.close();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, loadUnihanFiles(dir.path(), {{"Readings", readingFields()}}));
}

QTEST_GUILESS_MAIN(TestPinyinReadings)
#include "tst_pinyinreadings.moc"
