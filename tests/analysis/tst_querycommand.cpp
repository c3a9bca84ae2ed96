// zuwubi --query and --strip, run as a user would from a terminal.
#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"

#include "RunZuwubi.h"

#include <QDir>
#include <QFileInfo>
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

    // A code exception: the textbook split with its own keys, then the note.
    void codeExceptionSaysSo()
    {
        const Run r = zuwubi({"--query", "夔"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("  拆分：丷 U, 厂 D, 目 H, 夂 T；词典编码 uhtt 与拆分不一致\n"), qPrintable(r.out));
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

    // A write that fails is reported, whatever the picture encoder said, and
    // leaves nothing behind: a full device, a folder in the file's place.
    void failedWritesReported()
    {
        QTemporaryDir dir;
        for (const QString &output : {QStringLiteral("/dev/full"), dir.path()}) {
            const Run r = zuwubi({"--strip", "国", "--output", output});
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.contains(output), qPrintable(r.err));
        }
        QVERIFY(!QFileInfo("/dev/full").isFile());
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // A letter is no character of the reading table: no readings.
    void letterHasNoReadings()
    {
        const Run r = zuwubi({"--query", "z1,"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out.count(QStringLiteral("  拼音：\n")), 3);
    }

    // Missing or damaged data files are named on stderr, the status is 3, and
    // the answer is printed from what loaded (the compiled-in readings).
    void missingAndDamagedDataNamed_data()
    {
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"wbtxts.dll", "ppdata.dll", "wbdata.dll", "zgdata.dll", "pppict.dll"};
        QStringList missing;
        for (const QString &name : all)
            missing << "data file " + name + " is missing";
        QTest::newRow("all missing") << QStringList{} << QString() << missing;
        QTest::newRow("records cut short") << all << "wbdata.dll" << QStringList{"data file wbdata.dll is damaged"};
        QTest::newRow("glyph store an endless device") << all << "pppict.dll"
                                                       << QStringList{"data file pppict.dll is damaged"};
    }
    void missingAndDamagedDataNamed()
    {
        QFETCH(QStringList, copied);
        QFETCH(QString, damaged);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString program = dir.filePath("zuwubi");
        QVERIFY(QFile::copy(ZU_BUILD_DIR "/zuwubi", program));
        for (const QString &name : copied)
            if (name != damaged)
                QVERIFY(QFile::copy(ZU_BUILD_DIR "/" + name, dir.filePath(name)));
        if (damaged == "pppict.dll") {
            QVERIFY(QFile::link("/dev/urandom", dir.filePath(damaged)));
        } else if (!damaged.isEmpty()) {
            QFile in(ZU_BUILD_DIR "/" + damaged), out(dir.filePath(damaged));
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            out.write(in.read(in.size() / 2));
        }
        const Run r = zu::test::RunZuwubi({"--query", "中"}, program);
        QCOMPARE(r.status, 3);
        const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith("zuwubi: " + expected[i] + ": "), qPrintable(lines[i]));
        QVERIFY(r.out.contains("中\n  拼音：zhōnɡ zhònɡ\n"));
    }

    // A dictionary address that is not http or https is not used, and the
    // command line says so.
    void lookupBaseOnlyWeb()
    {
        QTemporaryDir config;
        QFile conf(config.filePath("varerir.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[wbdict]\nlookupBase=javascript:alert(1)\n");
        conf.close();
        const Run r = zu::test::RunZuwubi({"--query", "国"}, ZU_BUILD_DIR "/zuwubi", config.path());
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains("  搜索：https://hanyu.baidu.com/s?wd=%B9%FA\n"));
        QVERIFY2(r.err.contains("lookupBase \"javascript:alert(1)\" is not an http or https address"), qPrintable(r.err));
    }
};

QTEST_MAIN(QueryCommandTest)
#include "tst_querycommand.moc"
