// zuwubi --query and --strip, run as a user would from a terminal.
#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"

#include "RunZuwubi.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zu;
using zu::test::Run;

namespace {
Run zuwubi(const QStringList &arguments) { return zu::test::RunZuwubi(arguments); }
} // namespace

class QueryCommandTest : public QObject {
    Q_OBJECT
private slots:
    void queryPrintsEveryCharacter()
    {
        const Run r = zuwubi({"--query", "国中"});
        QCOMPARE(r.status, 0);
        const QStringList blocks = r.out.split("\n\n");
        QCOMPARE(blocks.size(), 2);
        QVERIFY(blocks[0].startsWith("国\n"));
        QVERIFY(blocks[0].contains("  拼音：ɡuó\n"));
        QVERIFY(blocks[0].contains("  编码：lgyi l"));
        QVERIFY(blocks[0].contains("  搜索：https://hanyu.baidu.com/s?wd=%B9%FA"));
        QVERIFY(blocks[1].startsWith("中\n"));
        QVERIFY(blocks[1].contains("  拼音：zhōnɡ zhònɡ\n"));
        QVERIFY(blocks[1].contains("  编码：khk k"));
        // Roots by their names on the root sheet, each with its key.
        QVERIFY(blocks[0].contains("  拆分：囗 L, 王 G, 丶 Y\n"));
        QVERIFY(blocks[1].contains("  拆分：口 K, 丨 H\n"));
    }

    void unknownCharacterFails()
    {
        const Run r = zuwubi({"--query", "中，"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.contains("，\n  拼音：\n  编码：无\n  拆分：无\n"));
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("empty query") << QStringList{"--query", ""};
        QTest::newRow("strip without output") << QStringList{"--strip", "国"};
        QTest::newRow("both") << QStringList{"--query", "国", "--strip", "国", "--output", "x.png"};
        QTest::newRow("stray argument") << QStringList{"--query", "国", "extra"};
    }
    void wrongArguments()
    {
        QFETCH(QStringList, arguments);
        const Run r = zuwubi(arguments);
        QCOMPARE(r.status, 2);
        QVERIFY(!r.err.isEmpty());
    }

    void stripIsWhatTheWindowPaints()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("strip.png");
        const Run r = zuwubi({"--strip", "镕", "--output", file});
        QCOMPARE(r.status, 0);
        const QImage written(file);
        QCOMPARE(written.size(), QSize(432, 107));

        const ProgramData data = ProgramData::load(StringTables::fromDirectory(ZU_BUILD_DIR "/strings"),
                                                   ZU_BUILD_DIR "/");
        QImage expected = BlankStrip();
        QVERIFY(PaintComponentStrip(expected, data, AnalyseCharacter(data, "镕")));
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), expected);
    }

    void stripOfAnUnknownCharacterIsBlank()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("strip.png");
        const Run r = zuwubi({"--strip", "😀", "--output", file});
        QCOMPARE(r.status, 1);
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), BlankStrip());
    }

    void unwritableOutput()
    {
        const Run r = zuwubi({"--strip", "国", "--output", "/nonexistent-folder/strip.png"});
        QCOMPARE(r.status, 2);
    }
};

QTEST_MAIN(QueryCommandTest)
#include "tst_querycommand.moc"
