// The pieces of the JSON answers: readings without tone marks, the kinds of
// codes, a character's line of the decomposition report and its strokes.
#include "analysis/AnswerJson.h"
#include "analysis/SplitReport.h"

#include <QTest>

using namespace zu;

class AnswerJsonTest : public QObject {
    Q_OBJECT
private slots:
    // The toneless form drops only tone marks and turns script ɡ into g; no mark means tone 5, and
    // ê keeps its circumflex while losing its macron.
    void readings_data()
    {
        QTest::addColumn<QString>("toned");
        QTest::addColumn<QString>("toneless");
        QTest::addColumn<int>("tone");
        QTest::newRow("macron, script g") << "zhōnɡ" << "zhong" << 1;
        QTest::newRow("acute") << "ɡuó" << "guo" << 2;
        QTest::newRow("caron over ü") << "nǚ" << "nü" << 3;
        QTest::newRow("grave over ü") << "lǜ" << "lü" << 4;
        QTest::newRow("neutral") << "ma" << "ma" << 5;
        QTest::newRow("ê keeps its circumflex") << "ê̄" << "ê" << 1;
        QTest::newRow("syllabic m") << "ḿ" << "m" << 2;
    }
    void readings()
    {
        QFETCH(QString, toned);
        QFETCH(QString, toneless);
        QFETCH(int, tone);
        // One object holds the reading as given, its toneless form and its tone number.
        const QJsonObject o = ReadingJson(toned);
        QCOMPARE(o["toned"].toString(), toned);
        QCOMPARE(o["toneless"].toString(), toneless);
        QCOMPARE(o["tone"].toInt(), tone);
    }

    // The flag decides first, so a full code is "full" whatever its length; otherwise the kind
    // follows the length, and four letters still give "full", as lgyi shows.
    void codeKinds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("isFullCode");
        QTest::addColumn<QString>("kind");
        QTest::newRow("full code of four") << "khkg" << true << "full";
        QTest::newRow("full code of three") << "kfh" << true << "full";
        QTest::newRow("one letter") << "k" << false << "一级简码";
        QTest::newRow("two letters") << "kh" << false << "二级简码";
        QTest::newRow("three letters") << "lgy" << false << "三级简码";
        QTest::newRow("another code of four") << "lgyi" << false << "full";
    }
    void codeKinds()
    {
        QFETCH(QString, code);
        QFETCH(bool, isFullCode);
        QFETCH(QString, kind);
        QCOMPARE(CodeKind(code, isFullCode), kind);
    }

    // Columns are found by their names, so a report with more columns (or in
    // another order) reads the same; a line is found only for its whole
    // first field.
    void splitLines()
    {
        // The header ends in CR LF while the 叭 line ends in LF alone; "中国" is a first field that
        // begins with 中 but is not it, and "cut short" has too few fields.
        const QString text = QStringLiteral(
            "char\tfull_code\troot_string\tnew\tstrokes\tflag\r\n"
            "中国\t-\t-\t-\t-\t-\r\n"
            "中\tkhk\tk0h7\tx\t0,1,2/3\t\r\n"
            "叭\tkwy\tk0w2\tx\t0,1,2/3,4\tshape 3 by geometry, 1 by code; code kwy\n"
            "cut short\tx\n");
        const SplitReport report(text);
        const SplitLine zhong = report.line("中");
        QVERIFY(zhong.found);
        QCOMPARE(zhong.rootString, "k0h7");
        // Slashes separate roots, and commas separate the strokes within a root.
        QCOMPARE(zhong.rootStrokes, (QList<QList<int>>{{0, 1, 2}, {3}}));
        // An empty flag field gives no flags.
        QCOMPARE(zhong.flags, QStringList());
        const SplitLine ba = report.line("叭");
        // Flags are split at "; ".
        QCOMPARE(ba.flags, (QStringList{"shape 3 by geometry, 1 by code", "code kwy"}));
        QVERIFY(!report.line("国").found);
        QVERIFY(!report.line("").found);
        QVERIFY(!report.line("cut short").found);
        // Without a column named strokes, no line is found at all.
        QVERIFY(!SplitReport(QString(text).replace("strokes", "stroke")).line("中").found);
        // A default report holds no lines.
        QVERIFY(!SplitReport().line("中").found);
    }

    // Lines read character, '#', strokes, '*' and CR LF; 乙 appears only inside 中's strokes, so it
    // has none of its own.
    void strokes_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("strokes");
        QTest::newRow("first line") << "中" << "丨乙一丨";
        QTest::newRow("later line") << "一" << "一";
        QTest::newRow("absent") << "国" << "";
        QTest::newRow("a stroke is no line") << "乙" << "";
    }
    void strokes()
    {
        QFETCH(QString, character);
        QFETCH(QString, strokes);
        QCOMPARE(StrokesOf(QStringLiteral("中#丨乙一丨*\r\n一#一*\r\n"), character), strokes);
    }
};

QTEST_APPLESS_MAIN(AnswerJsonTest)
#include "tst_answerjson.moc"
