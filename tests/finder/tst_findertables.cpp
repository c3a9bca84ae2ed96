// The finder on the program's own tables, as the data compiler writes them into
// the build folder. Skipped while the tables have not been compiled.
#include "data/StringTables.h"
#include "finder/FinderKeys.h"
#include "finder/FinderSearch.h"

#include <QTest>

using zu::Finder;

namespace {

struct Entry {
    QString ch;
    QString key;
};

// The table's entries read line by line: "<character>#<key>*".
QList<Entry> entriesOf(const QString &table)
{
    QList<Entry> out;
    for (const QString &line : table.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype hash = line.indexOf(u'#');
        if (hash > 0 && line.endsWith(u'*'))
            out += {line.left(hash), line.mid(hash + 1, line.size() - hash - 2)};
    }
    return out;
}

// Page 1 as the entries say it should be: the whole-key matches in table order,
// then the entries that begin with the input and were not among them.
QStringList expectedFirstPage(const QList<Entry> &entries, const QString &input)
{
    QStringList page;
    QList<qsizetype> exact;
    for (qsizetype i = 0; i < entries.size() && page.size() < Finder::kPageSize; ++i)
        if (entries[i].key == input) {
            page += entries[i].ch;
            exact += i;
        }
    for (qsizetype i = 0; i < entries.size() && page.size() < Finder::kPageSize; ++i)
        if (entries[i].key.startsWith(input) && !exact.contains(i))
            page += entries[i].ch;
    return page;
}

} // namespace

class TestFinderTables : public QObject {
    Q_OBJECT
    QString m_strokes, m_pinyin;
private slots:
    void initTestCase();
    void strokeOne();
    void pinyinDe();
    void firstPages_data();
    void firstPages();
    void pagingReachesEveryPrefixEntry();
};

void TestFinderTables::initTestCase()
{
    const auto tables = zu::StringTables::fromDirectory(QStringLiteral(ZU_BUILD_DIR "/strings"));
    m_strokes = tables.strokeTable();
    m_pinyin = tables.pinyinTable();
    if (m_strokes.isEmpty() || m_pinyin.isEmpty())
        QSKIP("the stroke and pinyin tables have not been compiled");
}

void TestFinderTables::strokeOne()
{
    Finder f;
    f.finderTable = m_strokes;
    f.addPiece(zu::kStrokePieces.left(1));
    QCOMPARE(f.candidates.size(), Finder::kPageSize);
    QCOMPARE(f.candidates.first(), QStringLiteral("一"));
    // The rest begin with 一, most frequent first: 不 is the most frequent of them.
    QCOMPARE(f.candidates.at(1), QStringLiteral("不"));
    const QList<Entry> entries = entriesOf(m_strokes);
    for (const QString &c : f.candidates.mid(1)) {
        const auto e = std::find_if(entries.begin(), entries.end(), [&](const Entry &x) { return x.ch == c; });
        QVERIFY2(e != entries.end() && e->key.startsWith(u'一'), qPrintable(c));
    }
}

void TestFinderTables::pinyinDe()
{
    Finder f;
    f.finderTable = m_pinyin;
    f.addPiece("d");
    f.addPiece("e");
    // The page opens with the characters read exactly de, most frequent first.
    QCOMPARE(f.candidates.first(), QStringLiteral("的"));
    const QList<Entry> entries = entriesOf(m_pinyin);
    QStringList readDe;
    for (const Entry &e : entries)
        if (e.key == QStringLiteral("de"))
            readDe += e.ch;
    QVERIFY(readDe.contains(QStringLiteral("得")) && readDe.contains(QStringLiteral("德")));
    const qsizetype exact = std::min<qsizetype>(readDe.size(), Finder::kPageSize);
    QCOMPARE(f.candidates.mid(0, exact), readDe.mid(0, exact));
    QCOMPARE(f.candidates, expectedFirstPage(entries, QStringLiteral("de")));
}

void TestFinderTables::firstPages_data()
{
    QTest::addColumn<bool>("pinyin");
    QTest::addColumn<QString>("input");
    QTest::newRow("d") << true << "d";
    QTest::newRow("yi") << true << "yi";
    QTest::newRow("zhong") << true << "zhong";
    QTest::newRow("lv") << true << "lv";
    QTest::newRow("guo strokes") << false << "丨乙一一丨一丶一";
    QTest::newRow("丿") << false << "丿";
}

void TestFinderTables::firstPages()
{
    QFETCH(bool, pinyin);
    QFETCH(QString, input);
    Finder f;
    f.finderTable = pinyin ? m_pinyin : m_strokes;
    for (QChar c : input)
        f.addPiece(QString(c));
    const QStringList expected = expectedFirstPage(entriesOf(f.finderTable), input);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(f.candidates, expected);
}

void TestFinderTables::pagingReachesEveryPrefixEntry()
{
    // No entry reads "d" alone, so the pages are the prefix pass alone: together
    // they list every entry beginning with d, in table order, each once.
    Finder f;
    f.finderTable = m_pinyin;
    f.addPiece("d");
    QStringList all;
    for (int pages = 0; !f.candidates.isEmpty() && pages < 1000; ++pages) {
        all += f.candidates;
        f.nextPage();
    }
    QStringList expected;
    for (const Entry &e : entriesOf(m_pinyin))
        if (e.key.startsWith(u'd'))
            expected += e.ch;
    QCOMPARE(all, expected);
}

QTEST_APPLESS_MAIN(TestFinderTables)
#include "tst_findertables.moc"
