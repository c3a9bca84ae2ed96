// The candidate engine as a table of key sequences: what the learner types,
// what it commits, and the code and first candidates left showing.
#include "SmallTable.h"
#include "typing/CandidateEngine.h"

#include <QtTest>

using namespace zu;

class CandidateEngineTest : public QObject {
    Q_OBJECT

private slots:
    // keys: letters as themselves, ' ' Space, '1'-'9' digits, '<' Backspace,
    // '!' Escape, '=' / '-' next / previous page.
    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("one letter") << "k" << "" << "k" << QStringList{"中", "中", "中国", "跑车"};
        QTest::newRow("prefix narrows") << "khl" << "" << "khl" << QStringList{"中国", "跑车"};
        QTest::newRow("space commits first") << "k " << "中" << "" << QStringList{};
        QTest::newRow("phrase by space") << "khlg " << "中国" << "" << QStringList{};
        QTest::newRow("digit picks") << "khlg2" << "跑车" << "" << QStringList{};
        QTest::newRow("digit past the page") << "khlg5" << "" << "khlg" << QStringList{"中国", "跑车"};
        QTest::newRow("four letters, one candidate") << "trwu" << "我们" << "" << QStringList{};
        QTest::newRow("four letters, one, then more") << "lgyiwwna " << "国人民" << "" << QStringList{};
        QTest::newRow("fifth letter commits first") << "khlgk" << "中国" << "k"
                                                    << QStringList{"中", "中", "中国", "跑车"};
        QTest::newRow("three-letter code stays") << "gdi" << "" << "gdi" << QStringList{"天"};
        QTest::newRow("backspace edits") << "khl<" << "" << "kh" << QStringList{"中", "中国", "跑车"};
        QTest::newRow("backspace to nothing") << "k<" << "" << "" << QStringList{};
        QTest::newRow("escape clears") << "khl!" << "" << "" << QStringList{};
        QTest::newRow("z is a letter, no wildcard") << "kz" << "" << "kz" << QStringList{};
        QTest::newRow("z alone") << "z" << "" << "z" << QStringList{};
        QTest::newRow("space on nothing clears") << "kz " << "" << "" << QStringList{};
        QTest::newRow("space without code") << " " << "" << "" << QStringList{};
        QTest::newRow("capital is the letter") << "TRWU" << "我们" << "" << QStringList{};
        QTest::newRow("next page") << "jjj=" << "" << "jjj" << QStringList{"癸"};
        QTest::newRow("space on page two") << "jjj= " << "癸" << "" << QStringList{};
        QTest::newRow("no page past the last") << "jjj==-" << "" << "jjj"
                                               << QStringList{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"};
        QTest::newRow("typing on") << "k wu" << "中" << "wu" << QStringList{"们"};
    }
    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, committed);
        QFETCH(QString, code);
        QFETCH(QStringList, candidates);
        const PhraseTable table = SmallPhraseTable();
        QVERIFY(!table.isEmpty());
        CandidateEngine engine(&table);
        QString out;
        for (QChar k : keys) {
            if (k == u' ')
                out += engine.space();
            else if (k.isDigit())
                out += engine.pick(k.digitValue());
            else if (k == u'<')
                engine.backspace();
            else if (k == u'!')
                engine.escape();
            else if (k == u'=')
                engine.nextPage();
            else if (k == u'-')
                engine.previousPage();
            else
                out += engine.letter(k);
        }
        QCOMPARE(out, committed);
        QCOMPARE(engine.code(), code);
        QCOMPARE(engine.pageCandidates(), candidates);
    }

    void backspaceAndEscapeSayWhetherTheyEdited()
    {
        const PhraseTable table = SmallPhraseTable();
        CandidateEngine engine(&table);
        QVERIFY(!engine.backspace());
        QVERIFY(!engine.escape());
        engine.letter(u'k');
        QVERIFY(engine.backspace());
    }
};

QTEST_GUILESS_MAIN(CandidateEngineTest)
#include "tst_candidateengine.moc"
