// The finder's search and its buttons' state changes, on small tables built here
// whose answers follow from their construction.
#include "finder/FinderSearch.h"

#include <QTest>

using zu::Finder;

namespace {

// A finder table built from (key) lists: entry i gets the character U+4E00 + i,
// so a candidate tells which entry it came from.
struct Table {
    QString text;
    QList<int> hashPos; // 1-based position of each entry's "#"
    QStringList keys;

    explicit Table(const QStringList &entryKeys) : keys(entryKeys)
    {
        for (int i = 0; i < entryKeys.size(); ++i) {
            text += ch(i);
            hashPos += int(text.size()) + 1;
            text += QLatin1Char('#') + entryKeys[i] + QStringLiteral("*\r\n");
        }
    }
    static QString ch(int i) { return QString(QChar(char16_t(0x4E00 + i))); }
    static QStringList chars(const QList<int> &entries)
    {
        QStringList out;
        for (int i : entries)
            out += ch(i);
        return out;
    }
};

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out += i;
    return out;
}

// 25 entries read "yi" (the even ones) between 25 read "yin" (the odd ones).
Table yiTable()
{
    QStringList keys;
    for (int i = 0; i < 50; ++i)
        keys += i % 2 == 0 ? QStringLiteral("yi") : QStringLiteral("yin");
    return Table(keys);
}

// 20 entries "den", then 3 entries "de", then 10 entries "deng".
Table deTable()
{
    QStringList keys;
    for (int i = 0; i < 20; ++i)
        keys += QStringLiteral("den");
    for (int i = 0; i < 3; ++i)
        keys += QStringLiteral("de");
    for (int i = 0; i < 10; ++i)
        keys += QStringLiteral("deng");
    return Table(keys);
}

Finder finderOn(const Table &t)
{
    Finder f;
    f.finderTable = t.text;
    return f;
}

} // namespace

class TestFinderSearch : public QObject {
    Q_OBJECT
private slots:
    void exactHitsFirstThenPrefixHits_data();
    void exactHitsFirstThenPrefixHits();
    void fullExactPageLeavesPrefixResume();
    void nextPageContinuesBothPasses();
    void exactHitReappearsThroughPrefixPass();
    void exhaustionThenFirstPage();
    void resumePositionsStepInsideTheHit();
    void nothingMatches();
    void pickThenPieceStartsNewInput();
    void pickThenNextPageKeepsInput();
    void pickThenBackspaceShortensInput();
    void backspaceOnOnePieceEmptiesRow();
    void backspaceOnEmptyInputOnlyClearsPick();
    void modeSwitchWithInput();
    void modeSwitchWithoutInput();
    void pickMarksOneCandidate();
    void pickOutsideThePageChangesNothing();
};

void TestFinderSearch::exactHitsFirstThenPrefixHits_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QList<int>>("page");

    const QStringList mixed = {"dai", "de", "deng", "de", "di", "de", "den", "d", "ade"};
    // Exact hits 1 3 5 in table order, then the prefix hits 2 6; "ade" holds
    // "de" but does not begin with it.
    QTest::newRow("letters") << mixed << "de" << QList<int>{1, 3, 5, 2, 6};
    QTest::newRow("one letter, exact entry d") << mixed << "d" << QList<int>{7, 0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("key inside another key is no hit") << mixed << "e" << QList<int>{};
    QTest::newRow("case-sensitive") << QStringList{"de", "DE"} << "DE" << QList<int>{1};
    QTest::newRow("strokes") << QStringList{"丿丶", "一", "一丨", "丨一", "一"} << "一" << QList<int>{1, 4, 2};
}

void TestFinderSearch::exactHitsFirstThenPrefixHits()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, input);
    QFETCH(QList<int>, page);
    Table t(keys);
    Finder f = finderOn(t);
    // The input arrives piece by piece, as from the buttons.
    for (QChar c : input)
        f.addPiece(QString(c));
    QCOMPARE(f.finderInput, input);
    QCOMPARE(f.candidates, Table::chars(page));
}

void TestFinderSearch::fullExactPageLeavesPrefixResume()
{
    Table t = yiTable();
    Finder f = finderOn(t);
    f.addPiece("y");
    f.addPiece("i");
    QCOMPARE(f.candidates, Table::chars({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34,
                                        36, 38, 40, 42}));
    QCOMPARE(f.prefixResume, 1);
    QCOMPARE(f.exactResume, t.hashPos[42] + 3);

    // A prefix position left elsewhere by an earlier page also survives.
    f.prefixResume = t.hashPos[5] + 3;
    f.exactResume = 1;
    f.nextPage();
    QCOMPARE(f.candidates.size(), 22);
    QCOMPARE(f.prefixResume, t.hashPos[5] + 3);
}

void TestFinderSearch::nextPageContinuesBothPasses()
{
    Table t = yiTable();
    Finder f = finderOn(t);
    f.addPiece("y");
    f.addPiece("i");
    // Page 2: the last 3 exact hits, then the prefix pass from the table's start,
    // which meets the exact hits of page 1 again but skips none of them.
    f.nextPage();
    QCOMPARE(f.candidates, Table::chars(QList<int>{44, 46, 48} + range(0, 18)));
    QCOMPARE(f.exactResume, t.hashPos[48] + 3);
    QCOMPARE(f.prefixResume, t.hashPos[18] + 3);
    // Page 3: no exact hit is left; the prefix pass goes on after entry 18.
    f.nextPage();
    QCOMPARE(f.candidates, Table::chars(range(19, 40)));
    QCOMPARE(f.exactResume, t.hashPos[48] + 3);
    // Page 4: the rest.
    f.nextPage();
    QCOMPARE(f.candidates, Table::chars(range(41, 49)));
    QCOMPARE(f.finderInput, QStringLiteral("yi"));
}

void TestFinderSearch::exactHitReappearsThroughPrefixPass()
{
    Table t = deTable();
    Finder f = finderOn(t);
    f.addPiece("d");
    f.addPiece("e");
    // Page 1: the three exact hits 20-22, then 19 of the 20 "den" entries.
    QCOMPARE(f.candidates, Table::chars(QList<int>{20, 21, 22} + range(0, 18)));
    // Page 2: the last "den", the exact hits again (found by the prefix pass now),
    // then the "deng" entries.
    f.nextPage();
    QCOMPARE(f.candidates, Table::chars(range(19, 32)));
}

void TestFinderSearch::exhaustionThenFirstPage()
{
    Table t = deTable();
    Finder f = finderOn(t);
    f.addPiece("d");
    f.addPiece("e");
    const QStringList page1 = f.candidates;
    f.nextPage();
    f.nextPage();
    QVERIFY(f.candidates.isEmpty());
    QCOMPARE(f.finderInput, QStringLiteral("de"));
    f.nextPage();
    QVERIFY(f.candidates.isEmpty());
    f.firstPage();
    QCOMPARE(f.candidates, page1);
}

void TestFinderSearch::resumePositionsStepInsideTheHit()
{
    // One-letter keys: the step of 3 from "#" lands on the CR ending the hit,
    // so the next find neither meets that entry again nor skips the next one.
    Table t(QStringList{"a", "a", "ab", "a"});
    Finder f = finderOn(t);
    f.addPiece("a");
    QCOMPARE(f.candidates, Table::chars({0, 1, 3, 2}));
    QCOMPARE(f.exactResume, t.hashPos[3] + 3);
    QCOMPARE(f.prefixResume, t.hashPos[3] + 3); // the skipped duplicate counts
    QCOMPARE(t.text.mid(f.exactResume - 1, 1), QStringLiteral("\r"));
    f.nextPage();
    QVERIFY(f.candidates.isEmpty());
}

void TestFinderSearch::nothingMatches()
{
    Table t(QStringList{"de", "di"});
    Finder f = finderOn(t);
    f.addPiece("x");
    QVERIFY(f.candidates.isEmpty());
    QCOMPARE(f.finderInput, QStringLiteral("x"));
    QCOMPARE(f.exactResume, 1);
    QCOMPARE(f.prefixResume, 1);
}

void TestFinderSearch::pickThenPieceStartsNewInput()
{
    Table t(QStringList{"de", "di", "e"});
    Finder f = finderOn(t);
    f.addPiece("d");
    f.addPiece("e");
    QCOMPARE(f.pick(1), Table::ch(0));
    f.addPiece("e");
    QCOMPARE(f.finderInput, QStringLiteral("e"));
    QCOMPARE(f.candidates, Table::chars({2}));
    QVERIFY(!f.pickedFlag);
    QCOMPARE(f.markedCandidate, 0);
}

void TestFinderSearch::pickThenNextPageKeepsInput()
{
    Table t = yiTable();
    Finder f = finderOn(t);
    f.addPiece("y");
    f.addPiece("i");
    f.pick(3);
    f.nextPage();
    QCOMPARE(f.finderInput, QStringLiteral("yi"));
    QCOMPARE(f.candidates.first(), Table::ch(44));
    QVERIFY(!f.pickedFlag);
}

void TestFinderSearch::pickThenBackspaceShortensInput()
{
    Table t(QStringList{"yin", "ya", "yi"});
    Finder f = finderOn(t);
    for (QString p : {"y", "i", "n"})
        f.addPiece(p);
    QCOMPARE(f.candidates, Table::chars({0}));
    f.pick(1);
    f.backspace();
    QCOMPARE(f.finderInput, QStringLiteral("yi"));
    QCOMPARE(f.candidates, Table::chars({2, 0}));
    QVERIFY(!f.pickedFlag);
}

void TestFinderSearch::backspaceOnOnePieceEmptiesRow()
{
    Table t = deTable();
    Finder f = finderOn(t);
    f.addPiece("d");
    QVERIFY(!f.candidates.isEmpty());
    f.backspace();
    QVERIFY(f.finderInput.isEmpty());
    QVERIFY(f.candidates.isEmpty());
    // The page buttons on an empty input keep the row empty.
    f.nextPage();
    f.firstPage();
    QVERIFY(f.candidates.isEmpty());
}

void TestFinderSearch::backspaceOnEmptyInputOnlyClearsPick()
{
    Finder f = finderOn(deTable());
    f.pickedFlag = true;
    f.exactResume = 7;
    f.backspace();
    QVERIFY(!f.pickedFlag);
    QCOMPARE(f.exactResume, 7);
    QVERIFY(f.finderInput.isEmpty());
}

void TestFinderSearch::modeSwitchWithInput()
{
    Table letters = deTable();
    Table strokes(QStringList{"一", "一丨"});
    Finder f = finderOn(letters);
    f.addPiece("d");
    f.nextPage();
    f.pick(1);
    const int exact = f.exactResume, prefix = f.prefixResume;
    f.switchTable(strokes.text);
    QCOMPARE(f.finderTable, strokes.text);
    QVERIFY(f.finderInput.isEmpty());
    QVERIFY(f.candidates.isEmpty());
    QVERIFY(!f.pickedFlag);
    QCOMPARE(f.exactResume, exact);
    QCOMPARE(f.prefixResume, prefix);
    // The next piece searches the new table from its start.
    f.addPiece("一");
    QCOMPARE(f.candidates, Table::chars({0, 1}));
}

void TestFinderSearch::modeSwitchWithoutInput()
{
    Table strokes(QStringList{"一"});
    Finder f = finderOn(deTable());
    f.exactResume = 5;
    f.prefixResume = 9;
    f.switchTable(strokes.text);
    QCOMPARE(f.finderTable, strokes.text);
    QVERIFY(f.finderInput.isEmpty());
    QVERIFY(f.candidates.isEmpty());
    QCOMPARE(f.exactResume, 5);
    QCOMPARE(f.prefixResume, 9);
}

void TestFinderSearch::pickMarksOneCandidate()
{
    Table t(QStringList{"de", "de", "di"});
    Finder f = finderOn(t);
    f.addPiece("d");
    QCOMPARE(f.pick(1), Table::ch(0));
    QCOMPARE(f.pick(2), Table::ch(1));
    QCOMPARE(f.markedCandidate, 2);
    QVERIFY(f.pickedFlag);
    // The candidates and the input stay until the next search, which unmarks.
    QCOMPARE(f.finderInput, QStringLiteral("d"));
    QCOMPARE(f.candidates.size(), 3);
    f.firstPage();
    QCOMPARE(f.markedCandidate, 0);
}

void TestFinderSearch::pickOutsideThePageChangesNothing()
{
    Table t(QStringList{"de", "di"});
    Finder f = finderOn(t);
    f.addPiece("d");
    QVERIFY(f.pick(3).isEmpty());
    QVERIFY(f.pick(0).isEmpty());
    QVERIFY(!f.pickedFlag);
    QCOMPARE(f.markedCandidate, 0);
}

QTEST_APPLESS_MAIN(TestFinderSearch)
#include "tst_findersearch.moc"
