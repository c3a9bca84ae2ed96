// The compiled tables in the build folder (strings/<id>.txt, wbdata.dll),
// checked against the packages they were made from and against GB 2312 as the
// system's iconv knows it.
#include "sources/HanziWriterData.h"
#include "sources/PinyinReadings.h"
#include "sources/WubiDictionary.h"

#include "data/CharLists.h"
#include "data/DataFiles.h"
#include "data/Gbk.h"
#include "data/StringTables.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <iconv.h>

using namespace zu;
using namespace zu::datagen;

namespace {

const QString kStrokes = QStringLiteral("一丨丿丶乙");

// Every hanzi of GB 2312 (rows 16-87, EUC-CN bytes B0-F7 A1-FE), decoded by
// iconv: the code points that do not decode are the empty cells at the end of
// row 55.
QStringList gb2312FromIconv()
{
    QStringList out;
    iconv_t cd = iconv_open("UTF-16LE", "GB2312");
    // The loop covers rows B0–F7 and cells A1–FE, 72 × 94 = 6768 two-byte codes. The five empty
    // cells at the end of row 55 drop out, leaving the 6763 that initTestCase expects.
    for (int row = 0xB0; row <= 0xF7; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            char in[2] = {char(row), char(cell)};
            char16_t unit = 0;
            char *src = in;
            char *dst = reinterpret_cast<char *>(&unit);
            // Each code is converted on its own into a two-byte output buffer, so one character
            // can yield at most one UTF-16 unit.
            size_t srcLeft = 2, dstLeft = 2;
            // A cell counts only when iconv does not fail and fills the whole buffer (dstLeft
            // reaches 0). A code that fails to convert, or that produces no output, is skipped.
            if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1) && dstLeft == 0)
                out << QString(QChar(unit));
            // Calling with null buffers returns the descriptor to its initial state, so a cell
            // that fails cannot affect the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

// The lines of a joined table without their CR LF.
QStringList linesOf(const QString &table)
{
    // A table that ends in CR LF splits with a trailing empty element: "a\r\nb\r\n" gives ["a",
    // "b", ""], and the last one is dropped. An empty table gives [""], which becomes an empty
    // list.
    QStringList lines = table.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The readings the character analysis shows: the rest of the line after each
// of the character's first five occurrences in the reading table.
QStringList firstFiveReadings(const QString &table, const QString &ch)
{
    QStringList out;
    // The matched character is taken to be one code unit, so its reading starts at g + 1 and runs
    // to the next CR LF.
    qsizetype g = table.indexOf(ch);
    while (g >= 0 && out.size() < 5) {
        const qsizetype e = table.indexOf(QStringLiteral("\r\n"), g + 1);
        out << table.mid(g + 1, e - g - 1);
        // Searching again from g + 2 steps past the match just found. The loop ends after five
        // readings or when the character no longer occurs.
        g = table.indexOf(ch, g + 2);
    }
    return out;
}

// The number of lines before the first one of a character outside `chars`.
qsizetype leadingLines(const QStringList &lines, const QSet<QString> &chars)
{
    qsizetype n = 0;
    // Only the first code unit of each line is tested. An empty line yields "", which is never in
    // the set, so counting stops there.
    while (n < lines.size() && chars.contains(lines[n].left(1)))
        ++n;
    return n;
}

} // namespace

class TestCompiledTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyResourceEndsInALineEnd();
    void bothListsHoldGb2312AndRongOnce();
    void listIndices_data();
    void listIndices();
    void codeOrderIsAscendingGbk();
    void pinyinOrderFollowsTheCustomaryReadings();
    void strokeTable();
    void strokeCountsAgreeWithTheGlyphData();
    void pinyinTable();
    void readingTable();
    void shownReadings_data();
    void shownReadings();
    void records();

private:
    // The tables are loaded once, when the test object is constructed, before initTestCase runs;
    // every test reads from this object.
    StringTables m_tables = StringTables::fromDirectory(QStringLiteral(ZU_BUILD_DIR "/strings"));
    // The GB 2312 hanzi in iconv's row and cell order; m_gbSet holds the same characters for
    // membership tests.
    QStringList m_gb2312;
    QSet<QString> m_gbSet;
    // Both lists are kept as raw strings: 6764 characters followed by one CR LF, as
    // bothListsHoldGb2312AndRongOnce checks.
    QString m_pinyinOrder, m_codeOrder;
};

void TestCompiledTables::initTestCase()
{
    m_gb2312 = gb2312FromIconv();
    QCOMPARE(m_gb2312.size(), 6763);
    m_gbSet = QSet<QString>(m_gb2312.cbegin(), m_gb2312.cend());
    m_pinyinOrder = m_tables.pinyinOrderList();
    m_codeOrder = m_tables.codeOrderList();
}

void TestCompiledTables::everyResourceEndsInALineEnd()
{
    QList<int> ids;
    for (int id = 101; id <= 120; ++id)
        ids << id;
    ids << 122 << 123;
    for (int id : ids) {
        const QString text = m_tables.load(id);
        // Requiring more than two units makes a table that is only a line end fail.
        QVERIFY2(text.size() > 2 && text.endsWith(QStringLiteral("\r\n")), qPrintable(QString::number(id)));
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(QString::number(id)));
    }
}

void TestCompiledTables::bothListsHoldGb2312AndRongOnce()
{
    QSet<QString> expected = m_gbSet;
    expected << QStringLiteral("镕");
    for (const QString &list : {m_pinyinOrder, m_codeOrder}) {
        // 6766 = 6763 GB 2312 characters + 镕 + the two units of CR LF.
        QCOMPARE(list.size(), 6766);
        QVERIFY(list.endsWith(QStringLiteral("\r\n")));
        QSet<QString> seen;
        // left(6764) leaves out the CR LF. Getting 6764 distinct characters out of 6764 units
        // means none repeats, and the set comparison then proves the contents.
        for (QChar c : list.left(6764))
            seen << QString(c);
        QCOMPARE(seen.size(), 6764);
        QVERIFY(seen == expected);
    }
}

void TestCompiledTables::listIndices_data()
{
    QTest::addColumn<QString>("ch");
    QTest::addColumn<int>("pinyinIndex");
    QTest::addColumn<int>("codeIndex");
    // -2 marks an index the test does not check. -1 is the lookup result expected for a character
    // in neither list, such as a traditional form or punctuation.
    QTest::newRow("吖") << "吖" << 0 << -2;
    QTest::newRow("啊") << "啊" << -2 << 0;
    QTest::newRow("齄") << "齄" << -2 << 6763;
    QTest::newRow("镕") << "镕" << -2 << 5353;
    QTest::newRow("錒 (traditional form)") << "錒" << -1 << -1;
    QTest::newRow("full-width comma") << "，" << -1 << -1;
}

void TestCompiledTables::listIndices()
{
    QFETCH(QString, ch);
    QFETCH(int, pinyinIndex);
    QFETCH(int, codeIndex);
    const CharLists lists(m_pinyinOrder, m_codeOrder);
    if (pinyinIndex != -2) // -2: not fixed by the data
        QCOMPARE(lists.PinyinOrderIndex(ch), pinyinIndex);
    if (codeIndex != -2)
        QCOMPARE(lists.CodeOrderIndex(ch), codeIndex);
}

void TestCompiledTables::codeOrderIsAscendingGbk()
{
    // 镕 has to sit at index 5353, where its GBK bytes place it among the GB 2312 codes.
    QCOMPARE(gbk::encode(m_codeOrder.mid(5353, 1)), QByteArray("\xE9\x46"));
    for (int i = 1; i < 6764; ++i) {
        const QByteArray a = gbk::encode(m_codeOrder.mid(i - 1, 1));
        const QByteArray b = gbk::encode(m_codeOrder.mid(i, 1));
        // Each pair of bytes is read as a big-endian number, so B0 A1 gives 45217 and B0 A2 gives
        // 45218. A strict < also forbids repeats, and every character must encode to exactly two
        // bytes.
        QVERIFY2(a.size() == 2 && b.size() == 2 && quint8(a[0]) * 256 + quint8(a[1]) < quint8(b[0]) * 256 + quint8(b[1]),
                 qPrintable(m_codeOrder.mid(i - 1, 2)));
    }
}

void TestCompiledTables::pinyinOrderFollowsTheCustomaryReadings()
{
    const CharLists lists(m_pinyinOrder, m_codeOrder);
    const int rong = lists.PinyinOrderIndex("镕");
    // 镕 must have a neighbour on each side in the pinyin list: 蝾 before it and 融 after it.
    QCOMPARE(m_pinyinOrder.mid(rong - 1, 3), QStringLiteral("蝾镕融"));

    // The customary reading is the first line of a character in the reading
    // table; the list is ordered by its syllable, then its tone.
    const QString readings = m_tables.readingTable();
    QString previousSyllable;
    int previousTone = 0;
    for (int i = 0; i < 6764; ++i) {
        const QString ch = m_pinyinOrder.mid(i, 1);
        // U+0261 in the reading table is turned into ASCII g before the syllable and tone are
        // taken. value(0) yields an empty string for a character with no reading, which the next
        // check rejects.
        const QString customary = firstFiveReadings(readings, ch).value(0).replace(QChar(0x0261), u'g');
        QVERIFY2(!customary.isEmpty(), qPrintable(ch));
        const QString syllable = tonelessPinyin(customary);
        const int tone = toneNumber(customary);
        // The syllable must rise, or stay the same with a tone that does not fall. The empty
        // starting syllable sorts before every reading.
        QVERIFY2(previousSyllable < syllable || (previousSyllable == syllable && previousTone <= tone),
                 qPrintable(ch + " " + customary));
        previousSyllable = syllable;
        previousTone = tone;
    }
}

void TestCompiledTables::strokeTable()
{
    const QStringList lines = linesOf(m_tables.strokeTable());
    QCOMPARE(lines.size(), 6763);
    // A line is one character, '#', one to thirty strokes of the five kinds, then '*'. This is why
    // a line's length is its stroke count plus three.
    static const QRegularExpression line(QStringLiteral("^(.)#([一丨丿丶乙]{1,30})\\*$"));
    QSet<QString> chars;
    for (const QString &l : lines) {
        const auto m = line.match(l);
        QVERIFY2(m.hasMatch(), qPrintable(l));
        chars << m.captured(1);
    }
    // With exactly 6763 lines, set equality means each GB 2312 character appears on exactly one
    // line.
    QVERIFY(chars == m_gbSet);

    // Frequency order: the ten most frequent characters lead.
    int top = 0;
    for (const QString &l : lines.mid(0, 10))
        top += QStringLiteral("的一是不了在人有我他").contains(l.left(1));
    // Eight of the ten are enough, so small changes in frequency rank do not fail the test.
    QVERIFY2(top >= 8, qPrintable(lines.mid(0, 10).join(' ')));

    for (const QString &expected : {QStringLiteral("的#丿丨乙一一丿乙丶*"), QStringLiteral("一#一*"),
                                    QStringLiteral("人#丿丶*"), QStringLiteral("丨#丨*"),
                                    QStringLiteral("氵#丶丶一*"), QStringLiteral("皙#一丨丿丶丿丿一丨丿丨乙一一*")})
        QVERIFY2(lines.contains(expected), qPrintable(expected));
}

void TestCompiledTables::strokeCountsAgreeWithTheGlyphData()
{
    int compared = 0;
    for (const QString &l : linesOf(m_tables.strokeTable())) {
        const QString ch = l.left(1);
        const auto glyph = loadHanziGlyph(QStringLiteral(ZU_NPM_DIR "/hanzi-writer-data"), ch);
        if (!glyph)
            continue;
        ++compared;
        QVERIFY2(glyph->strokes.size() == l.size() - 3,
                 qPrintable(QStringLiteral("%1: %2 strokes in the glyph data").arg(l).arg(glyph->strokes.size())));
    }
    QVERIFY(compared > 6700);
}

void TestCompiledTables::pinyinTable()
{
    const QStringList lines = linesOf(m_tables.pinyinTable());
    // Readings carry no tone mark and use only a–z, with v standing for ü, as in 绿#lv*.
    static const QRegularExpression line(QStringLiteral("^(.)#([a-z]{1,6})\\*$"));
    QSet<QString> seen;
    QStringList leadingOrder;
    QSet<QString> linesSeen;
    for (const QString &l : lines) {
        const auto m = line.match(l);
        QVERIFY2(m.hasMatch(), qPrintable(l));
        QVERIFY2(!linesSeen.contains(l), qPrintable(l)); // one line per distinct reading
        linesSeen << l;
        const QString ch = m.captured(1);
        // Only a GB 2312 character's first line adds it to leadingOrder. Its later readings may
        // appear anywhere after that first line.
        if (!seen.contains(ch) && m_gbSet.contains(ch))
            leadingOrder << ch;
        seen << ch;
    }
    // The GB 2312 characters lead, in the stroke table's (frequency) order.
    QStringList strokeOrder;
    for (const QString &l : linesOf(m_tables.strokeTable()))
        strokeOrder << l.left(1);
    QCOMPARE(leadingOrder, strokeOrder);
    // Then the other characters, none of GB 2312 among them, by syllable.
    const qsizetype firstOther = leadingLines(lines, m_gbSet);
    QString previous;
    for (qsizetype i = firstOther; i < lines.size(); ++i) {
        QVERIFY2(!m_gbSet.contains(lines[i].left(1)), qPrintable(lines[i]));
        // mid(2, size − 3) drops the leading "x#" and the trailing '*', so "錒#a*" gives "a".
        const QString syllable = lines[i].mid(2, lines[i].size() - 3);
        QVERIFY2(previous <= syllable, qPrintable(lines[i]));
        previous = syllable;
    }

    for (const char *expected : {"绿#lv*", "的#de*", "的#di*", "嗯#ng*", "呒#m*", "錒#a*", "镕#rong*"})
        QVERIFY2(lines.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(lines.indexOf("的#de*") < lines.indexOf("的#di*"));
}

void TestCompiledTables::readingTable()
{
    const QString table = m_tables.readingTable();
    QVERIFY(!table.contains(u'g'));
    QSet<QString> chars;
    for (const QString &l : linesOf(table)) {
        // A character of the 2013 list beyond the BMP takes two code units.
        const qsizetype width = l.size() >= 2 && l[0].isHighSurrogate() && l[1].isLowSurrogate() ? 2 : 1;
        // Any high surrogate is above 0x3400, so supplementary characters also pass the lower
        // bound.
        QVERIFY2(l.size() > width && l[0].unicode() >= 0x3400, qPrintable(l));
        const QString reading = l.mid(width).replace(QChar(0x0261), u'g');
        QVERIFY2(isToneless(tonelessPinyin(reading)), qPrintable(l));
        chars << l.left(width);
    }
    for (const QString &ch : m_gb2312)
        QVERIFY2(chars.contains(ch), qPrintable(ch));
    QVERIFY(chars.contains("镕"));
    QVERIFY(chars.contains("錒"));
    QVERIFY(chars.contains(QString::fromUcs4(U"\U0002C317"))); // 𬌗 of the 2013 list
}

void TestCompiledTables::shownReadings_data()
{
    QTest::addColumn<QString>("ch");
    QTest::addColumn<QStringList>("leading"); // the first readings shown, in order
    QTest::newRow("中") << "中" << QStringList{"zhōnɡ", "zhònɡ"};
    QTest::newRow("行") << "行" << QStringList{"xínɡ"};
    QTest::newRow("和") << "和" << QStringList{"hé"};
    QTest::newRow("吖") << "吖" << QStringList{"ā"};
    QTest::newRow("绿") << "绿" << QStringList{"lǜ", "lù"};
    QTest::newRow("镕") << "镕" << QStringList{"rónɡ"};
}

void TestCompiledTables::shownReadings()
{
    QFETCH(QString, ch);
    QFETCH(QStringList, leading);
    const QStringList shown = firstFiveReadings(m_tables.readingTable(), ch);
    QCOMPARE(shown.mid(0, leading.size()), leading);
    QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
    if (ch == "中")
        QCOMPARE(shown, leading);
    if (ch == "和")
        QCOMPARE(shown.size(), 5);
}

void TestCompiledTables::records()
{
    QFile f(QStringLiteral(ZU_BUILD_DIR "/") + DataFileNames::records);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The vector is sized for the 6764 characters before reading. f.atEnd() then rules out any
    // bytes left over after the last record.
    std::vector<CharRecord> records(6764);
    QVERIFY(readCharRecords(f, records));
    QVERIFY(f.atEnd());

    const WubiDictionary dict = loadWubiDictionary(QStringLiteral("/usr/share/rime-data/wubi86.dict.yaml"));
    // A full code is one to four letters, and its first letter cannot be z.
    static const QRegularExpression code(QStringLiteral("^[a-y][a-z]{0,3}$"));
    for (int i = 0; i < 6764; ++i) {
        const CharRecord &r = records[size_t(i)];
        const QString ch = m_codeOrder.mid(i, 1);
        QCOMPARE(r.text0, ch);
        QVERIFY2(r.code1 == dict.fullCode(ch) && code.match(r.code1).hasMatch(), qPrintable(ch));
        // A short code, if present, must be shorter than the full code and must be one of the
        // dictionary's codes for that character. 中 has full code khk, with k and kh.
        for (const QString &simple : {r.code2, r.code3})
            QVERIFY2(simple.isEmpty() || (simple.size() < r.code1.size() && dict.codes.value(ch).contains(simple)),
                     qPrintable(ch));
        // When both short codes are present, code2 must be the shorter one.
        QVERIFY2(r.code3.isEmpty() || r.code2.size() < r.code3.size(), qPrintable(ch));
    }

    const CharLists lists(m_pinyinOrder, m_codeOrder);
    auto record = [&](const char *ch) { return records[size_t(lists.CodeOrderIndex(QString::fromUtf8(ch)))]; };
    QCOMPARE(record("中").code1, QStringLiteral("khk"));
    QCOMPARE(record("中").code2, QStringLiteral("k"));
    QCOMPARE(record("中").code3, QStringLiteral("kh"));
    QCOMPARE(record("我").code1, QStringLiteral("trnt"));
    QCOMPARE(record("为").code1, QStringLiteral("ylyi"));
    QCOMPARE(record("王").code1, QStringLiteral("gggg"));
    QCOMPARE(record("镕").code1, QStringLiteral("qpwk"));
    QCOMPARE(record("镕").code2, QString());
}

QTEST_GUILESS_MAIN(TestCompiledTables)
#include "tst_compiledtables.moc"
