// The finder tabs: picture, table, letter keypad and the saved mode.
#include "WindowFixture.h"

#include <QtTest>

using namespace zu;

class FinderModeTest : public QObject {
    Q_OBJECT

private slots:
    void tabSwitchesMode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tab");
        QTest::newRow("strokes -> pinyin") << "0" << 1;
        QTest::newRow("pinyin -> strokes") << "1" << 0;
        QTest::newRow("pinyin again") << "1" << 1;
        QTest::newRow("stored garbage, strokes") << "abc" << 0;
    }
    // The tab index is the mode: 1 gives the pinyin table and shows Picture2, 0 gives the stroke
    // table and hides it; a stored "abc" is overwritten by the clicked tab's number.
    void tabSwitchesMode()
    {
        QFETCH(QString, stored);
        QFETCH(int, tab);
        test::WindowFixture fixture;
        fixture.storeSetting("bihuayes", stored);
        auto w = fixture.start();

        QTest::mouseClick(w->Label2[tab], Qt::LeftButton);

        const bool pinyin = tab == 1;
        // Image1 must show the clicked tab's own picture from Image3.
        QCOMPARE(w->Image1->picture().toImage(), w->Image3[tab].toImage());
        QCOMPARE(w->finderTable, QString::fromUtf8(pinyin ? test::kPinyinTable : test::kStrokeTable));
        QCOMPARE(w->Picture2->isVisibleTo(w.get()), pinyin);
        QCOMPARE(fixture.storedSetting("bihuayes"), QString::number(tab));

        // A second window from the same fixture reads the saved mode back.
        auto again = fixture.start();
        QCOMPARE(again->Picture2->isVisibleTo(again.get()), pinyin);
    }

    // A switch with an input shown empties the input, its label and the row;
    // the resume positions are left alone.
    void switchEmptiesInput()
    {
        test::WindowFixture fixture;
        auto w = fixture.start();
        // Command3_Click(0) puts 一 into the finder input, which fills its label and the result
        // row.
        w->Command3_Click(0);
        QCOMPARE(w->finderInput, QStringLiteral("一"));
        QCOMPARE(w->Label1->text(), QStringLiteral("一"));
        QVERIFY(w->Label4[1]);
        // The resume positions are kept to check that the switch leaves them as they were.
        const int exact = w->exactResume, prefix = w->prefixResume;

        // Even the tab of the mode already in use empties the input.
        w->Label2_Click(0); // the tab of the current mode
        QVERIFY(w->finderInput.isEmpty());
        QVERIFY(w->Label1->text().isEmpty());
        // After the switch, result slots 1 to 22 are all null.
        for (int k = 1; k <= 22; ++k)
            QVERIFY(!w->Label4[k]);
        QCOMPARE(w->exactResume, exact);
        QCOMPARE(w->prefixResume, prefix);
        QCOMPARE(fixture.storedSetting("bihuayes"), QStringLiteral("0"));
    }
};

QTEST_MAIN(FinderModeTest)
#include "test_findermode.moc"
