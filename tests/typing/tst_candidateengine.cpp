// The candidate engine as a table of key sequences: what the learner types,
// what it commits, and the code and first candidates left showing.
#include "SmallTable.h"
#include "typing/CandidateCharset.h"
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
        // A prefix matches every longer code. k shows 中 twice (codes k and khk), then 中国 and 跑车,
        // in table order.
        QTest::newRow("one letter") << "k" << "" << "k" << QStringList{"中", "中", "中国", "跑车"};
        QTest::newRow("prefix narrows") << "khl" << "" << "khl" << QStringList{"中国", "跑车"};
        QTest::newRow("space commits first") << "k " << "中" << "" << QStringList{};
        QTest::newRow("phrase by space") << "khlg " << "中国" << "" << QStringList{};
        QTest::newRow("digit picks") << "khlg2" << "跑车" << "" << QStringList{};
        // Digit 5 with only two candidates on the page commits nothing and leaves the code and the
        // page as they were.
        QTest::newRow("digit past the page") << "khlg5" << "" << "khlg" << QStringList{"中国", "跑车"};
        QTest::newRow("four letters, one candidate") << "trwu" << "我们" << "" << QStringList{};
        // lgyi commits 国 at once as its only candidate, and wwna then commits 人民. The final space
        // finds no code and adds nothing.
        QTest::newRow("four letters, one, then more") << "lgyiwwna " << "国人民" << "" << QStringList{};
        // A fifth letter after khlg commits the first candidate, 中国, and starts a new code with k.
        QTest::newRow("fifth letter commits first") << "khlgk" << "中国" << "k"
                                                    << QStringList{"中", "中", "中国", "跑车"};
        // gdi has a single candidate but only three letters, so nothing is committed.
        QTest::newRow("three-letter code stays") << "gdi" << "" << "gdi" << QStringList{"天"};
        // Going back to kh drops the entry on plain k, because "k" does not start with "kh".
        QTest::newRow("backspace edits") << "khl<" << "" << "kh" << QStringList{"中", "中国", "跑车"};
        QTest::newRow("backspace to nothing") << "k<" << "" << "" << QStringList{};
        QTest::newRow("escape clears") << "khl!" << "" << "" << QStringList{};
        QTest::newRow("z is a letter, no wildcard") << "kz" << "" << "kz" << QStringList{};
        QTest::newRow("z alone") << "z" << "" << "z" << QStringList{};
        // Space with a code that has no candidates clears the code and commits nothing.
        QTest::newRow("space on nothing clears") << "kz " << "" << "" << QStringList{};
        QTest::newRow("space without code") << " " << "" << "" << QStringList{};
        QTest::newRow("capital is the letter") << "TRWU" << "我们" << "" << QStringList{};
        QTest::newRow("next page") << "jjj=" << "" << "jjj" << QStringList{"癸"};
        QTest::newRow("space on page two") << "jjj= " << "癸" << "" << QStringList{};
        // '=' past the last page stays on page two, and '-' returns to the first nine.
        QTest::newRow("no page past the last") << "jjj==-" << "" << "jjj"
                                               << QStringList{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"};
        // After a commit, the next letters start a new code: wu matches wun, giving 们.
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
        // Each row gets a fresh table and engine, so no code or page carries over between rows.
        CandidateEngine engine(&table);
        QString out;
        // Only space, pick and letter return text; the results of backspace, escape and the page
        // keys are ignored here.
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
        // On an empty code, backspace and escape return false. After one letter, backspace returns
        // true.
        QVERIFY(!engine.backspace());
        QVERIFY(!engine.escape());
        engine.letter(u'k');
        QVERIFY(engine.backspace());
    }
    // A filter leaves candidates out of the list, the page and the commit.
    void filterLeavesOutCandidates()
    {
        const PhraseTable table = SmallPhraseTable();
        CandidateEngine engine(&table);
        // The filter keeps a candidate when it returns true. Dropping every text with 国 leaves 跑车
        // alone under khl, so space commits it.
        engine.setFilter([](const QString &text) { return !text.contains(u'国'); });
        for (QChar k : QStringLiteral("khl"))
            engine.letter(k);
        QCOMPARE(engine.pageCandidates(), QStringList{"跑车"});
        QCOMPARE(engine.space(), QStringLiteral("跑车"));
        // The earlier space emptied the code, so typing khl again starts afresh with the filter
        // removed.
        engine.setFilter({});
        for (QChar k : QStringLiteral("khl"))
            engine.letter(k);
        QCOMPARE(engine.pageCandidates(), (QStringList{"中国", "跑车"}));
    }

    // The character sets: GB 2312 (here a small stand-in for the 6,764), GBK
    // (no character beyond the BMP: Extension B shows as a box in the usual
    // fonts) and everything.
    void charsets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("charset");
        QTest::addColumn<bool>("accepted");
        // The sets are passed as numbers and turned back with CharsetFromNumber, the same path the
        // stored setting takes.
        const int gb = int(CandidateCharset::Gb2312), gbk = int(CandidateCharset::Gbk),
                  all = int(CandidateCharset::All);
        // U+20000 lies outside the BMP, so the GBK set rejects it.
        const QString extB = QString::fromUcs4(U"\U00020000");
        QTest::newRow("common, GB 2312") << "中国" << gb << true;
        QTest::newRow("2013 list, GB 2312") << "啰嗦" << gb << false;
        QTest::newRow("2013 list, GBK") << "啰嗦" << gbk << true;
        QTest::newRow("traditional, GBK") << "國" << gbk << true;
        QTest::newRow("Extension B, GBK") << extB << gbk << false;
        QTest::newRow("Extension B, all") << extB << all << true;
        QTest::newRow("one outside spoils a phrase") << "中国人啰" << gb << false;
        QTest::newRow("letters pass") << "abc" << gb << true;
    }
    void charsets()
    {
        QFETCH(QString, text);
        QFETCH(int, charset);
        QFETCH(bool, accepted);
        // "中国人" is given as the GB 2312 set, so 啰 fails under gb but passes under gbk.
        const CharsetFilter filter(CharsetFromNumber(charset), QStringLiteral("中国人"));
        QCOMPARE(filter.accepts(text), accepted);
    }

    // The stored number: 0 and anything unknown are GBK, the default.
    void storedNumbers()
    {
        // Both 0 and the unknown 7 map to Gbk.
        QCOMPARE(CharsetFromNumber(0), CandidateCharset::Gbk);
        QCOMPARE(CharsetFromNumber(1), CandidateCharset::Gb2312);
        QCOMPARE(CharsetFromNumber(2), CandidateCharset::All);
        QCOMPARE(CharsetFromNumber(7), CandidateCharset::Gbk);
    }
};

QTEST_GUILESS_MAIN(CandidateEngineTest)
#include "tst_candidateengine.moc"
