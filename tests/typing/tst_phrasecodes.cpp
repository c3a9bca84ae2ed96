// The phrase rule as a table, and the --code answer over a small table.
#include "SmallTable.h"
#include "analysis/PhraseCodes.h"

#include <QtTest>

using namespace zu;

class PhraseCodesTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QStringList>("fullCodes");
        QTest::addColumn<QString>("code");
        // Two characters take the first two letters of each full code: kh plus lg gives khlg.
        QTest::newRow("2: 中国") << QStringList{"khk", "lgyi"} << "khlg";
        QTest::newRow("2: 我们") << QStringList{"trnt", "wun"} << "trwu";
        // Three characters take the first letter of the first two codes and the first two letters
        // of the last: y, t, sm.
        QTest::newRow("3: 计算机") << QStringList{"yfh", "thaj", "smn"} << "ytsm";
        // Four characters take the first letter of each code.
        QTest::newRow("4: 中国人民") << QStringList{"khk", "lgyi", "wwww", "nav"} << "klwn";
        // Five or more take the first letters of the first three codes and of the last: k, w, w,
        // a.
        QTest::newRow("5: 中华人民共") << QStringList{"khk", "wxf", "wwww", "nav", "awu"} << "kwwa";
        QTest::newRow("no code in 2") << QStringList{"khk", ""} << "";
        QTest::newRow("no code in 3, first") << QStringList{"", "thaj", "smn"} << "";
        // The fourth code is not used for five characters, so its being empty changes nothing. An
        // empty code that the rule does use gives an empty result.
        QTest::newRow("no code in 5, middle-but-unused") << QStringList{"khk", "wxf", "wwww", "", "awu"} << "kwwa";
        QTest::newRow("no code in 5, last") << QStringList{"khk", "wxf", "wwww", "nav", ""} << "";
        QTest::newRow("one character") << QStringList{"khk"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void rule()
    {
        QFETCH(QStringList, fullCodes);
        QFETCH(QString, code);
        QCOMPARE(PhraseRuleCode(fullCodes), code);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("in the dictionary") << "中国" << "中国\n  词库：khlg\n  规则：khlg\n" << true;
        // 人们 is not in the table. The rule gives ww from wwww and wu from wun, so wwwu, and found
        // is true.
        QTest::newRow("rule only") << "人们" << "人们\n  词库：无\n  规则：wwwu\n" << true;
        QTest::newRow("four") << "中国人民" << "中国人民\n  词库：无\n  规则：klwn\n" << true;
        // When a character has no code, the rule line lists the uncoded characters after 无.
        QTest::newRow("uncoded character") << "中x国x" << "中x国x\n  词库：无\n  规则：无（x 无编码）\n" << false;
        // A single character lists all its codes (gd gdi) and gets no rule line.
        QTest::newRow("one character") << "天" << "天\n  词库：gd gdi\n" << true;
        QTest::newRow("unknown character") << "乾" << "乾\n  词库：无\n" << false;
        // Control characters are shown as U+FFFD in the phrase line and in the list of uncoded
        // characters.
        QTest::newRow("control characters replaced") << "中\x1b国\a"
                                                     << "中\uFFFD国\uFFFD\n  词库：无\n  规则：无（\uFFFD \uFFFD 无编码）\n"
                                                     << false;
    }
    void answers()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, text);
        QFETCH(bool, found);
        const CodeAnswer a = AnswerCodeQuery(SmallPhraseTable(), phrase);
        QCOMPARE(a.text, text);
        QCOMPARE(a.found, found);
    }

    // Over the whole dictionary: the rule, fed the dictionary's own full codes,
    // gives one of the dictionary's codes for nearly every phrase (the rest are
    // the dictionary's irregular entries).
    void ruleAgreesWithTheDictionary()
    {
        // Loads the full dictionary from the build directory, so this test needs the built data.
        const PhraseTable table = PhraseTable::load(QStringLiteral(ZU_BUILD_DIR "/"));
        QVERIFY(table.size() > 100000);
        int phrases = 0, agree = 0;
        for (int i = 0; i < table.size(); ++i) {
            const QString text = table.text(i);
            // Skips single characters and any text whose first QChar is a high surrogate.
            if (text.size() < 2 || text.front().isHighSurrogate())
                continue;
            QStringList fullCodes;
            for (QChar c : text)
                fullCodes << table.fullCode(QString(c));
            ++phrases;
            agree += PhraseRuleCode(fullCodes) == table.code(i);
        }
        qInfo("rule code = dictionary code for %d of %d phrase entries", agree, phrases);
        // Requires the rule code to equal the entry's code for at least 95% of the phrases
        // counted.
        QVERIFY(agree >= phrases * 0.95);
    }
};

QTEST_GUILESS_MAIN(PhraseCodesTest)
#include "tst_phrasecodes.moc"
