// The list of code exceptions: reading it, and the line the window and the
// query show for a listed character.
#include "analysis/CodeExceptions.h"

#include <QTest>

using namespace zu;

class CodeExceptionsTest : public QObject {
    Q_OBJECT
private slots:
    void note_data()
    {
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("note");
        QTest::newRow("listed") << QStringLiteral("夔") << QStringLiteral("词典编码 uhtt 与拆分不一致");
        QTest::newRow("listed, CR LF line") << QStringLiteral("跋") << QStringLiteral("词典编码 khdc 与拆分不一致");
        QTest::newRow("not listed") << QStringLiteral("国") << QString();
        QTest::newRow("code too long") << QStringLiteral("甲") << QString();
        QTest::newRow("code not lower-case letters") << QStringLiteral("乙") << QString();
        QTest::newRow("no code") << QStringLiteral("丙") << QString();
        // An empty character gets no note, though the text below holds a line whose character
        // field is empty; that line is rejected rather than matched.
        QTest::newRow("empty") << QString() << QString();
    }
    void note()
    {
        QFETCH(QString, c);
        QFETCH(QString, note);
        // Every row parses the same text and only its first two lines are kept. The CR LF line
        // still yields the code khdc without the CR. The lines with a five-letter code, letters in
        // upper case and digits, an empty code, no character, or a space in place of the tab are
        // each rejected.
        const CodeExceptions list = CodeExceptions::parse(QStringLiteral(
            "夔\tuhtt\n跋\tkhdc\r\n甲\tabcde\n乙\tAB1\n丙\t\n\tabcd\n丁 abcd\n"));
        QCOMPARE(list.note(c), note);
        QCOMPARE(list.size(), 2);
    }
};

QTEST_APPLESS_MAIN(CodeExceptionsTest)
#include "tst_codeexceptions.moc"
