// Punctuation keys as a Chinese input method's full-width mode gives them.
#include "typing/Punctuation.h"

#include <QtTest>

using namespace zu;

// Checks the mapping from a key to the full-width marks it types and back again, and which keys
// skip the input code and go straight into the text.
class PunctuationTest : public QObject {
    Q_OBJECT

private slots:
    // due: the text from the typing position on.
    void keys_data()
    {
        // The due text decides between marks that share a key, such as the opening and closing
        // quote. An empty typed value means the key gives no punctuation.
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("typed");
        // A due text that starts with a character and not a mark, so each of these rows gets its
        // mark from the key alone.
        const QString any = QStringLiteral("中");
        QTest::newRow("comma") << QChar(u',') << any << "，";
        QTest::newRow("full stop") << QChar(u'.') << any << "。";
        QTest::newRow("backslash: enumeration comma") << QChar(u'\\') << any << "、";
        QTest::newRow("semicolon") << QChar(u';') << any << "；";
        QTest::newRow("colon") << QChar(u':') << any << "：";
        QTest::newRow("question") << QChar(u'?') << any << "？";
        QTest::newRow("exclamation") << QChar(u'!') << any << "！";
        QTest::newRow("brackets") << QChar(u'(') << any << "（";
        QTest::newRow("closing bracket") << QChar(u')') << any << "）";
        QTest::newRow("book title") << QChar(u'<') << any << "《";
        QTest::newRow("book title end") << QChar(u'>') << any << "》";
        // The double quote gives the closing mark only when the due text begins with it. Anywhere
        // else, even inside a quotation, it gives the opening one.
        QTest::newRow("double quote opens") << QChar(u'"') << QStringLiteral("“好”") << "“";
        QTest::newRow("double quote closes when due") << QChar(u'"') << QStringLiteral("”。") << "”";
        QTest::newRow("double quote elsewhere opens") << QChar(u'"') << any << "“";
        QTest::newRow("single quote") << QChar(u'\'') << QStringLiteral("‘") << "‘";
        QTest::newRow("single quote closes") << QChar(u'\'') << QStringLiteral("’") << "’";
        // The underscore gives a pair of dashes unless the due text begins with a single dash.
        // With a character due, the pair is typed.
        QTest::newRow("dash pair") << QChar(u'_') << QStringLiteral("——中") << "——";
        QTest::newRow("dash single in the text") << QChar(u'_') << QStringLiteral("—中") << "—";
        QTest::newRow("dash where none is due") << QChar(u'_') << any << "——";
        // The caret follows the same rule: the pair of ellipsis marks by default, one mark when
        // the text holds just one.
        QTest::newRow("ellipsis pair") << QChar(u'^') << QStringLiteral("……") << "……";
        QTest::newRow("ellipsis single at the end") << QChar(u'^') << QStringLiteral("…") << "…";
        QTest::newRow("a letter is no punctuation") << QChar(u'a') << any << "";
        QTest::newRow("a digit is no punctuation") << QChar(u'1') << any << "";
        // An empty due text, at the end of the text, still gives the plain mark for the key.
        QTest::newRow("at the end of the text") << QChar(u',') << QString() << "，";
    }
    void keys()
    {
        QFETCH(QChar, key);
        QFETCH(QString, due);
        QFETCH(QString, typed);
        QCOMPARE(punctuationFor(key, due), typed);
        // For each typed mark, the mark is punctuation and leads back to the key; "——" checks both
        // dashes. When typed is empty the loop does nothing.
        for (QChar mark : typed) { // each mark is typed by the same key
            QVERIFY(isTypedPunctuation(mark));
            QCOMPARE(punctuationKey(mark), key);
        }
    }

    // Keys that bypass the code: marks always, letters and digits only where
    // the text has one and no code is under way.
    void direct_data()
    {
        // An empty typed value means the key is left to the code, or to picking a candidate, and
        // is not written into the text.
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("due");
        QTest::addColumn<bool>("codeUnderWay");
        QTest::addColumn<QString>("typed");
        QTest::newRow("mark") << QChar(u',') << QStringLiteral("，") << false << "，";
        // A mark is written directly even while a code is under way.
        QTest::newRow("mark after a code") << QChar(u'.') << QStringLiteral("。") << true << "。";
        QTest::newRow("latin letter") << QChar(u'D') << QStringLiteral("Debian") << false << "D";
        QTest::newRow("digit") << QChar(u'7') << QStringLiteral("7天") << false << "7";
        // A Latin letter goes straight into the text when a Latin letter is due, even if it is a
        // different one: "x" where "D" is due still gives "x".
        QTest::newRow("wrong latin letter") << QChar(u'x') << QStringLiteral("Debian") << false << "x";
        QTest::newRow("letter during a code") << QChar(u'd') << QStringLiteral("Debian") << true << "";
        QTest::newRow("letter where a character is due") << QChar(u'g') << QStringLiteral("王") << false << "";
        // With a Chinese character due, a digit goes to picking a candidate, not into the text.
        QTest::newRow("digit picks a candidate") << QChar(u'2') << QStringLiteral("中") << false << "";
        QTest::newRow("at the end") << QChar(u'a') << QString() << false << "";
    }
    void direct()
    {
        QFETCH(QChar, key);
        QFETCH(QString, due);
        QFETCH(bool, codeUnderWay);
        QTEST(directText(key, due, codeUnderWay), "typed");
    }

    void otherMarksAreNotTyped()
    {
        // The list holds full-width and Latin marks with no key of their own, along with a letter,
        // a digit and a space. None of these count as typed punctuation.
        for (QChar c : QStringLiteral("中a1,.【】「」・·～ "))
            QVERIFY2(!isTypedPunctuation(c), qPrintable(QString(c)));
    }
};

QTEST_GUILESS_MAIN(PunctuationTest)
#include "tst_punctuation.moc"
