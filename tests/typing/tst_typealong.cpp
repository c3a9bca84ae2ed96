// Committed text against the target, character by character, and the figures.
#include "typing/TypeAlong.h"

#include <QtTest>

using namespace zu;

class TypeAlongTest : public QObject {
    Q_OBJECT

private slots:
    // commits: the pieces committed one after another ('<' takes one back).
    void comparison_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("commits");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<bool>("finished");
        QTest::newRow("right") << "中国人" << QStringList{"中", "国", "人"} << QList<int>{} << true;
        QTest::newRow("one wrong") << "中国人" << QStringList{"中", "图", "人"} << QList<int>{1} << true;
        QTest::newRow("phrase at once") << "中国人民" << QStringList{"中国", "人民"} << QList<int>{} << true;
        QTest::newRow("phrase half wrong") << "中国人民" << QStringList{"中国", "人们"} << QList<int>{3} << true;
        QTest::newRow("phrase past the end") << "我中" << QStringList{"我", "中国"} << QList<int>{} << true;
        QTest::newRow("not through") << "中国人民" << QStringList{"中国"} << QList<int>{} << false;
        QTest::newRow("taken back and retyped") << "中国" << QStringList{"中", "图", "<", "国"} << QList<int>{}
                                                << true;
        QTest::newRow("taken back, not retyped") << "中国" << QStringList{"中", "图", "<"} << QList<int>{} << false;
    }
    void comparison()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, commits);
        QFETCH(QList<int>, wrong);
        QFETCH(bool, finished);
        TypeAlong t(target);
        for (const QString &c : commits)
            c == u"<" ? void(t.takeBack()) : void(t.commit(c, 0));
        QList<int> marked;
        for (int i = 0; i < target.size(); ++i)
            if (t.isWrong(i))
                marked << i;
        QCOMPARE(marked, wrong);
        QCOMPARE(t.finished(), finished);
        QCOMPARE(t.figures(0).wrong, int(wrong.size()));
        QVERIFY(t.position() <= target.size());
    }

    void commitReportsWrongPositions()
    {
        TypeAlong t(QStringLiteral("中国人民"));
        QCOMPARE(t.commit(QStringLiteral("中图"), 0), std::vector<int>{1});
        QCOMPARE(t.commit(QStringLiteral("人民"), 0), std::vector<int>{});
    }

    // Ten characters in 30 s, one wrong, 25 keys of which 2 Backspaces: the
    // clock runs from the first key to the last character, not to "now".
    void figures()
    {
        TypeAlong t(QStringLiteral("一二三四五六七八九十"));
        for (int k = 0; k < 23; ++k)
            t.countKey(1000 + k);
        t.countBackspace(2000);
        t.countBackspace(2001);
        t.commit(QStringLiteral("一二三四五"), 10000);
        t.commit(QStringLiteral("六七八九千"), 31000);
        const TypingFigures f = t.figures(99000);
        QCOMPARE(f.typed, 10);
        QCOMPARE(f.wrong, 1);
        QCOMPARE(f.keys, 25);
        QCOMPARE(f.backspaces, 2);
        QCOMPARE(f.elapsedMs, 30000);
        QCOMPARE(f.charsPerMinute, 20.0);
        QCOMPARE(f.accuracy, 0.9);
        QCOMPARE(f.keysPerChar, 2.5);
    }

    void figuresBeforeTyping()
    {
        const TypingFigures f = TypeAlong(QStringLiteral("中")).figures(5000);
        QCOMPARE(f.typed, 0);
        QCOMPARE(f.charsPerMinute, 0.0);
        QCOMPARE(f.accuracy, 1.0);
    }
};

QTEST_GUILESS_MAIN(TypeAlongTest)
#include "tst_typealong.moc"
