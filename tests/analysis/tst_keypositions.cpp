/*
 * Checks how KeyX and KeyY place keys. Every lower-case letter gets its own position, with y 5100,
 * 6150 or 7200 for the upper, middle and lower letter rows. Any other text gets x 0 and falls back
 * to a row's y.
 */
#include "analysis/KeyPositions.h"

#include <QTest>

using namespace zu;

class KeyPositionsTest : public QObject {
    Q_OBJECT
private slots:
    void positions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("q") << "q" << 800 << 5100;
        QTest::newRow("t") << "t" << 4640 << 5100;
        QTest::newRow("p") << "p" << 9440 << 5100;
        QTest::newRow("a") << "a" << 1100 << 6150;
        QTest::newRow("g") << "g" << 5100 << 6150;
        QTest::newRow("l") << "l" << 9100 << 6150;
        QTest::newRow("z") << "z" << 1600 << 7200;
        QTest::newRow("n") << "n" << 6600 << 7200;
        QTest::newRow("m") << "m" << 7600 << 7200;
        // x is 0 for anything other than one lower-case letter. A single other character still
        // gets the lower row's y of 7200, while empty text or a run of one row's letters gets that
        // row's y.
        QTest::newRow("upper case") << "G" << 0 << 7200;
        QTest::newRow("digit") << "5" << 0 << 7200;
        QTest::newRow("other character") << "中" << 0 << 7200;
        QTest::newRow("empty") << "" << 0 << 5100;
        // Containment: a run of the upper row counts as that row.
        QTest::newRow("two letters of the upper row") << "we" << 0 << 5100;
        QTest::newRow("two letters of the middle row") << "df" << 0 << 6150;
    }
    void positions()
    {
        QFETCH(QString, key);
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(KeyX(key), x);
        QCOMPARE(KeyY(key), y);
    }

    void everyLetterHasItsOwnKey()
    {
        // The set collects distinct (x, y) pairs, so a size of 26 means no two letters share a
        // key. The x > 0 check separates every letter from the fallback of 0.
        QSet<QPair<int, int>> seen;
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            const QString key(QChar{c});
            QVERIFY2(KeyX(key) > 0, qPrintable(key));
            seen.insert({KeyX(key), KeyY(key)});
        }
        QCOMPARE(seen.size(), 26);
    }
};

QTEST_APPLESS_MAIN(KeyPositionsTest)
#include "tst_keypositions.moc"
