// zuwubi --query and --strip, run as a user would from a terminal.
#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"

#include "RunZuwubi.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zu;
using zu::test::Run;

namespace {
Run zuwubi(const QStringList &arguments) { return zu::test::RunZuwubi(arguments); }

// The notes of the build's decomposition report, by character.
QMap<QString, QStringList> reportFlags()
{
    QMap<QString, QStringList> flags;
    QFile report(ZU_BUILD_DIR "/reports/decomposition.tsv");
    if (!report.open(QIODevice::ReadOnly))
        return flags;
    const QStringList lines = QString::fromUtf8(report.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const qsizetype flagColumn = lines.value(0).split(u'\t').indexOf("flag");
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(u'\t');
        flags.insert(fields[0], fields.value(flagColumn).split("; ", Qt::SkipEmptyParts));
    }
    return flags;
}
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

    // Characters beyond the 6,764: the 2013 list's 啰 and 堃, the traditional 國
    // and 瞭, and 犇, which the glyph package does not draw. Each gets its
    // readings and its dictionary code; a split is shown only when its keys are
    // the code's own (its first letters, in order), else the one no-split line.
    void beyondTheCommonCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<int>("split"); // 1 a split, 0 the no-split line, -1 either
        QTest::newRow("啰") << "啰" << "klqy" << "luō" << 1;
        QTest::newRow("犇") << "犇" << "rhth" << "bēn" << 0;
        QTest::newRow("瞭") << "瞭" << "hdui" << "liào" << -1;
        QTest::newRow("堃") << "堃" << "yyff" << "kūn" << -1;
        QTest::newRow("國") << "國" << "lakg" << "ɡuó" << -1;
    }
    void beyondTheCommonCharacters()
    {
        QFETCH(QString, character);
        QFETCH(QString, code);
        QFETCH(QString, reading);
        QFETCH(int, split);
        const Run r = zuwubi({"--query", character});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(r.out.startsWith(character + "\n"));
        QVERIFY2(r.out.contains("  编码：" + code + u'\n'), qPrintable(r.out));
        const QRegularExpression readings(QStringLiteral("  拼音：(.+)\n"));
        const QString shown = readings.match(r.out).captured(1);
        QVERIFY2(shown.split(u' ').contains(reading), qPrintable(r.out));

        const QString line = QRegularExpression(QStringLiteral("  拆分：(.*)\n")).match(r.out).captured(1);
        const bool hasSplit = line != kNoSplitNote;
        if (split >= 0)
            QCOMPARE(hasSplit, split == 1);
        if (hasSplit) {
            QString keys;
            for (const QString &root : line.split(QStringLiteral(", "))) {
                QVERIFY2(QRegularExpression(QStringLiteral("^\\S+ [A-Y]$")).match(root).hasMatch(), qPrintable(line));
                keys += root.back().toLower();
            }
            QVERIFY2(keys.size() >= 2 && code.startsWith(keys), qPrintable(line));
        }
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

    // A character without a split has no strip: status 1 and nothing written,
    // a file already there left as it was; more than one character is refused.
    void stripWritesNothingWithoutACharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("letter") << "A" << 1;
        QTest::newRow("outside the plane") << "😀" << 1;
        QTest::newRow("punctuation") << "，" << 1;
        QTest::newRow("two characters") << "国中" << 2;
        QTest::newRow("three letters") << "ABC" << 2;
        QTest::newRow("a code but no split") << "犇" << 1;
    }
    void stripWritesNothingWithoutACharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString fresh = dir.filePath("strip.png");
        Run r = zuwubi({"--strip", text, "--output", fresh});
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.startsWith("zuwubi: "), qPrintable(r.err));
        QVERIFY2(r.err.endsWith(u'\n') && !r.err.contains(QChar(0xFFFD)), qPrintable(r.err)); // lines end cleanly
        QVERIFY(!QFileInfo::exists(fresh));

        const QString kept = dir.filePath("kept.png");
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier") == 7);
        old.close();
        r = zuwubi({"--strip", text, "--output", kept});
        QCOMPARE(r.status, status);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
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

    // A phrase table with one flipped byte in a phrase's text: the checksum
    // finds it, and --code still answers from the character records, with
    // exit status 3 and the reason on stderr.
    void codeFromCharactersWhenThePhraseTableIsDamaged()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath("zuwubi");
        QVERIFY(QFile::copy(ZU_BUILD_DIR "/zuwubi", program));
        for (const QString &name : {"wbtxts.dll", "ppdata.dll", "wbdata.dll", "zgdata.dll", "pppict.dll"})
            QVERIFY(QFile::copy(ZU_BUILD_DIR "/" + name, dir.filePath(name)));
        QFile in(ZU_BUILD_DIR "/phrases.dat"), out(dir.filePath("phrases.dat"));
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        QByteArray bytes = in.readAll();
        const qsizetype at = bytes.indexOf(QStringLiteral("中国人民").toUtf8());
        QVERIFY(at > 0);
        bytes[at + 2] = char(bytes[at + 2] ^ 0x01); // still UTF-8: 丬国人民
        out.write(bytes);
        out.close();
        const Run r = zu::test::RunZuwubi({"--code", "天 中国 天\x1b[2J"}, program);
        QCOMPARE(r.status, 3);
        QVERIFY2(r.err.startsWith("zuwubi: the phrase table "), qPrintable(r.err));
        QVERIFY(r.err.contains("phrases.dat is missing or damaged"));
        QCOMPARE(r.out, QStringLiteral("天\n  词库：gd gdi\n"
                                       "中国\n  词库：不明（词库文件缺失或损坏）\n  规则：khlg\n"
                                       "天\uFFFD[2J\n  词库：不明（词库文件缺失或损坏）\n  规则：无（\uFFFD [ 2 J 无编码）\n"));
    }

    // --query --json: one object a line per character, holding what the text
    // answer says (readings, codes, roots with keys, search address), the
    // kinds of the codes, the strokes of each root and the split's notes as
    // the decomposition report gives them.
    void queryJsonMatchesTheText()
    {
        // A character whose split the report flags, beside ordinary ones.
        const QMap<QString, QStringList> flags = reportFlags();
        QString flagged;
        for (auto it = flags.cbegin(); it != flags.cend() && flagged.isEmpty(); ++it)
            if (!it.value().isEmpty())
                flagged = it.key();
        QVERIFY(!flagged.isEmpty());
        const QString text = "中国镕" + flagged + "A";

        const Run plain = zuwubi({"--query", text});
        const Run json = zuwubi({"--query", text, "--json"});
        QCOMPARE(json.status, plain.status);
        QCOMPARE(json.status, 1); // A
        const QStringList blocks = plain.out.split("\n\n");
        const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), blocks.size());
        QCOMPARE(lines.size(), 5);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonParseError error;
            const QJsonObject o = QJsonDocument::fromJson(lines[i].toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            const QStringList block = blocks[i].split(u'\n');
            QCOMPARE(o["character"].toString(), block[0]);
            QStringList readings, codes, roots;
            for (const QJsonValue r : o["readings"].toArray())
                readings << r["toned"].toString();
            for (const QJsonValue c : o["codes"].toArray())
                codes << c["code"].toString();
            for (const QJsonValue r : o["roots"].toArray())
                roots << r["name"].toString() + u' ' + r["key"].toString();
            QCOMPARE("  拼音：" + readings.join(u' '), block[1]);
            QCOMPARE("  编码：" + (codes.isEmpty() ? "无" : codes.join(u' ')), block[2]);
            QCOMPARE("  拆分：" + (roots.isEmpty() ? "无" : roots.join(", ")), block[3]);
            QCOMPARE("  搜索：" + o["search"].toString(), block[4]);
            QCOMPARE(o["found"].toBool(), !codes.isEmpty());
            QStringList oFlags;
            for (const QJsonValue f : o["flags"].toArray())
                oFlags << f.toString();
            QCOMPARE(oFlags, flags.value(block[0]));
        }

        // 中: khk k kh, its roots 口 (丨乙一, strokes 0-2) and 丨 (stroke 3).
        const QJsonObject zhong = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        const QJsonArray codes = zhong["codes"].toArray();
        QCOMPARE(codes.size(), 3);
        QCOMPARE(codes[0]["kind"].toString(), "full");
        QCOMPARE(codes[1]["kind"].toString(), "一级简码");
        QCOMPARE(codes[2]["kind"].toString(), "二级简码");
        QCOMPARE(zhong["shownCode"].toString(), "k");
        const QJsonArray readings = zhong["readings"].toArray();
        QCOMPARE(readings[0]["toneless"].toString(), "zhong");
        QCOMPARE(readings[0]["tone"].toInt(), 1);
        QCOMPARE(readings[1]["tone"].toInt(), 4);
        const QJsonArray roots = zhong["roots"].toArray();
        QCOMPARE(roots[0]["strokes"].toString(), "丨乙一");
        QCOMPARE(roots[0]["strokeIndices"].toArray(), (QJsonArray{0, 1, 2}));
        QCOMPARE(roots[1]["strokes"].toString(), "丨");
        QCOMPARE(roots[1]["pair"].toString().left(1), "h");
        // 镕, outside the stroke table: the indices of its roots' strokes (钅
        // its first five, 口 its last three of 15), without their kinds.
        const QJsonArray rong = QJsonDocument::fromJson(lines[2].toUtf8()).object()["roots"].toArray();
        QCOMPARE(rong.size(), 4);
        for (const QJsonValue r : rong)
            QVERIFY(!r.toObject().contains("strokes"));
        QCOMPARE(rong.first()["strokeIndices"].toArray(), (QJsonArray{0, 1, 2, 3, 4}));
        QCOMPARE(rong.last()["strokeIndices"].toArray(), (QJsonArray{12, 13, 14}));
        // 国: lgyi l lgy, the last a three-letter simple code.
        const QJsonArray guo = QJsonDocument::fromJson(lines[1].toUtf8()).object()["codes"].toArray();
        QCOMPARE(guo.last()["code"].toString(), "lgy");
        QCOMPARE(guo.last()["kind"].toString(), "三级简码");
    }

    // --code --json: one object a line per phrase, as the text answer says.
    void codeJsonMatchesTheText()
    {
        const QStringList phrases{"中国", "中国人民", "人", "中A"};
        const Run plain = zuwubi(QStringList{"--code"} + phrases);
        const Run json = zuwubi(QStringList{"--code"} + phrases + QStringList{"--json"});
        QCOMPARE(json.status, plain.status);
        QCOMPARE(json.status, 1); // 中A has no rule code
        const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), phrases.size());
        const QStringList text = plain.out.split(u'\n', Qt::SkipEmptyParts);
        qsizetype at = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonParseError error;
            const QJsonObject o = QJsonDocument::fromJson(lines[i].toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(o["phrase"].toString(), phrases[i]);
            QCOMPARE(text[at++], phrases[i]);
            QStringList dictionary;
            for (const QJsonValue c : o["dictionary"].toArray())
                dictionary << c.toString();
            QCOMPARE(text[at++], "  词库：" + (dictionary.isEmpty() ? "无" : dictionary.join(u' ')));
            if (phrases[i].size() < 2) {
                QVERIFY(o["rule"].isNull());
                continue;
            }
            QStringList uncoded;
            for (const QJsonValue c : o["uncoded"].toArray())
                uncoded << c.toString();
            QCOMPARE(text[at++], "  规则：" + (o["rule"].isNull() ? "无（" + uncoded.join(u' ') + " 无编码）"
                                                               : o["rule"].toString()));
            QCOMPARE(o["found"].toBool(), !o["rule"].isNull());
        }
        QCOMPARE(at, text.size());
        const QJsonObject zhongguo = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        QCOMPARE(zhongguo["rule"].toString(), "khlg");
        QCOMPARE(zhongguo["characters"].toArray().at(1)["fullCode"].toString(), "lgyi");
    }

    // A damaged extension is named only when a character beyond the 6,764 is
    // asked for (it is not read before), and nothing of it is used.
    void damagedExtensionNamedWhenRead()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath("zuwubi");
        QVERIFY(QFile::copy(ZU_BUILD_DIR "/zuwubi", program));
        for (const QString &name : {"wbtxts.dll", "ppdata.dll", "wbdata.dll", "zgdata.dll", "pppict.dll", "wbextpict.dat"})
            QVERIFY(QFile::copy(ZU_BUILD_DIR "/" + name, dir.filePath(name)));
        QFile in(ZU_BUILD_DIR "/wbext.dat"), out(dir.filePath("wbext.dat"));
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.read(in.size() - 1)); // one byte short of its counts
        out.close();

        const Run common = zu::test::RunZuwubi({"--query", "中"}, program);
        QCOMPARE(common.status, 0);
        QVERIFY(common.err.isEmpty());
        const Run beyond = zu::test::RunZuwubi({"--query", "中國"}, program);
        QCOMPARE(beyond.status, 3);
        QVERIFY2(beyond.err.startsWith("zuwubi: data file wbext.dat is damaged: "), qPrintable(beyond.err));
        QCOMPARE(beyond.err.count(u'\n'), 1);
        QVERIFY(beyond.out.contains("國\n  拼音：ɡuó\n  编码：无\n  拆分：无\n"));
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
