// The bundled texts file: written and read back, the compiled file in the build
// folder, and damaged files, which give no texts and name the file.
#include "data/BundledTexts.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace zu;

// Registers BundledText with Qt's meta-type system so that unwritable_data can use it as a QTest
// data column.
Q_DECLARE_METATYPE(zu::BundledText)

namespace {

// Holds one text of each kind. The song lyric has an empty author, and its body has three lines: a
// blank middle line and a last line that begins with "@", the same mark that opens a record head.
// Reading it back unchanged shows that body lines are taken by the count in the head, not by their
// look.
std::vector<BundledText> sample()
{
    return {
        {TextKind::TangPoem, QStringLiteral("静夜思"), QStringLiteral("李白"),
         QStringLiteral("床前明月光，疑是地上霜。\n举头望明月，低头思故乡。")},
        {TextKind::SongLyric, QStringLiteral("如梦令"), QString(), QStringLiteral("其一\n\n@常记溪亭日暮")},
        {TextKind::Prose, QStringLiteral("矛与盾"), QStringLiteral("韩非"), QStringLiteral("楚人有鬻盾与矛者")},
    };
}

QByteArray sampleBytes()
{
    // An empty array stands for a refused write, so a later comparison fails plainly instead of
    // dereferencing an empty optional.
    return writeBundledTexts(sample()).value_or(QByteArray());
}

} // namespace

class BundledTextsTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip()
    {
        const QByteArray bytes = sampleBytes();
        // The format line comes first, then the records in the order given. The Tang poem is first
        // in sample(), so its head follows directly.
        QVERIFY(bytes.startsWith("zuwubi-texts 1\n@tang\t"));
        QCOMPARE(parseBundledTexts(bytes), std::optional(sample()));
        // An empty list still writes a file that reads back as zero texts. That differs from a
        // refusal, which gives no bytes at all.
        QCOMPARE(parseBundledTexts(*writeBundledTexts({})), std::optional(std::vector<BundledText>{}));
    }

    // Titles and authors are text, never patterns: a "%1" in them stays as it
    // is (the fuzzer found a title whose "%1" took the line count).
    void placeholdersInTitlesStay()
    {
        const std::vector<BundledText> texts{
            {TextKind::Prose, QStringLiteral("第%1回"), QStringLiteral("%2"), QStringLiteral("正文")}};
        const std::optional<QByteArray> bytes = writeBundledTexts(texts);
        QVERIFY(bytes);
        // A head line holds the kind, title, author and number of body lines, separated by tabs.
        // After it come exactly that many body lines, each ending in a line feed.
        QCOMPARE(*bytes, QByteArray("zuwubi-texts 1\n@prose\t第%1回\t%2\t1\n正文\n"));
        QCOMPARE(parseBundledTexts(*bytes), std::optional(texts));
    }

    void unwritable_data()
    {
        // Each row is one text the writer must refuse: an empty title, a body with no text, a tab
        // or line feed inside a field that those characters would split, and an escape character
        // in a body.
        QTest::addColumn<BundledText>("text");
        QTest::newRow("empty title") << BundledText{TextKind::Prose, {}, {}, QStringLiteral("文")};
        QTest::newRow("empty body") << BundledText{TextKind::Prose, QStringLiteral("题"), {}, QStringLiteral("\n")};
        QTest::newRow("tab in title") << BundledText{TextKind::Prose, QStringLiteral("a\tb"), {}, QStringLiteral("文")};
        QTest::newRow("line in author") << BundledText{TextKind::Prose, QStringLiteral("题"), QStringLiteral("甲\n乙"),
                                                       QStringLiteral("文")};
        QTest::newRow("escape in body") << BundledText{TextKind::Prose, QStringLiteral("题"), {},
                                                       QStringLiteral("\x1b[32m文")};
    }
    void unwritable()
    {
        QFETCH(BundledText, text);
        // A single bad text makes the whole write give nothing, not a file without that text.
        QVERIFY(!writeBundledTexts({text}));
    }

    // Each damage alone makes the whole file unusable.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row changes one thing in the good sample bytes. QByteArray::replace changes every
        // match, so each pattern is chosen to occur where it is meant to.
        const QByteArray good = sampleBytes();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("first line") << QByteArray(good).replace("texts 1", "texts 2");
        QTest::newRow("cut short") << good.left(good.size() - 5);
        QTest::newRow("no final line feed") << good.chopped(1);
        // The Tang poem's count of 2 lines becomes 9, which runs past the end of the file.
        QTest::newRow("count past the end") << QByteArray(good).replace("\t2\n", "\t9\n");
        QTest::newRow("count not a number") << QByteArray(good).replace("\t2\n", "\tzwei\n");
        QTest::newRow("count with a leading zero") << QByteArray(good).replace("\t2\n", "\t02\n");
        // The prose head's count of 1 becomes 0, a record with no body lines.
        QTest::newRow("count zero") << QByteArray(good).replace("\t1\n", "\t0\n");
        QTest::newRow("unknown kind") << QByteArray(good).replace("@song", "@yuan");
        QTest::newRow("missing field") << QByteArray(good).replace("\t李白\t", "\t");
        // Only the first two of the three UTF-8 bytes of the character are kept.
        QTest::newRow("invalid utf-8") << QByteArray(good).replace("床", "\xE5\xBA");
        QTest::newRow("control character") << QByteArray(good).replace("举头", "举\x07头");
        QTest::newRow("zero byte") << QByteArray(good).replace("举头", QByteArray("举\0头", 7));
        QTest::newRow("text after the last") << good + "stray\n";
        // Emptying the prose line leaves its one body line empty.
        QTest::newRow("body without text") << QByteArray(good).replace("楚人有鬻盾与矛者", "");
    }
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseBundledTexts(bytes));
    }

    void loadNamesDamagedOrMissingFile()
    {
        QTemporaryDir dir;
        const QString appDir = dir.path() + u'/';
        // An empty folder gives no texts and a problem of kind Missing.
        BundledTexts missing = BundledTexts::load(appDir);
        QVERIFY(missing.texts.empty());
        QVERIFY(missing.problem);
        QCOMPARE(missing.problem->kind, DataFileProblem::Missing);

        QFile f(appDir + BundledTexts::fileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Chopping the last 3 bytes cuts into the final body line. The problem names the bare file
        // name, not the path.
        f.write(sampleBytes().chopped(3));
        f.close();
        BundledTexts damaged = BundledTexts::load(appDir);
        QVERIFY(damaged.texts.empty());
        QCOMPARE(damaged.problem->kind, DataFileProblem::Damaged);
        QCOMPARE(damaged.problem->name, QStringLiteral("texts.dat"));

        // WriteOnly truncates the file, so the good bytes replace the damaged ones completely.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(sampleBytes());
        f.close();
        const BundledTexts good = BundledTexts::load(appDir);
        QVERIFY(!good.problem);
        QCOMPARE(good.texts, sample());
    }

    void pipeIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(BundledTexts::fileName));
        // A named pipe has no writer, so an open for reading could wait forever. The expectation
        // is that load returns with the file named damaged instead.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const BundledTexts t = BundledTexts::load(dir.path() + u'/');
        QVERIFY(t.texts.empty());
        QCOMPARE(t.problem->kind, DataFileProblem::Damaged);
    }

    // The compiled file holds the three collections, every text titled and
    // with a body, and stays a small file. The reading time is printed for the
    // README.
    void compiledFile()
    {
        QElapsedTimer clock;
        clock.start();
        const BundledTexts t = BundledTexts::load(QStringLiteral(ZU_BUILD_DIR "/"));
        // The elapsed time is printed, not checked.
        qInfo() << "texts.dat read and checked in" << clock.elapsed() << "ms";
        QVERIFY2(!t.problem, "texts.dat missing or damaged");
        std::map<TextKind, int> counts;
        for (const BundledText &text : t.texts) {
            ++counts[text.kind];
            // Checks every body in the compiled file for any escape character or "--".
            QVERIFY(!text.body.contains(QChar(0x1b)));
            QVERIFY(!text.body.contains(QStringLiteral("--")));
        }
        // These are lower bounds on the size of each collection, not exact counts.
        QVERIFY(counts[TextKind::TangPoem] > 300);
        QVERIFY(counts[TextKind::SongLyric] > 90);
        QVERIFY(counts[TextKind::Prose] > 100);
        const qint64 size = QFileInfo(QStringLiteral(ZU_BUILD_DIR "/texts.dat")).size();
        // On failure, the actual size in bytes is printed as the message.
        QVERIFY2(size > 100'000 && size < 1'000'000, qPrintable(QString::number(size)));
        // The record's escape sequences, 《》 and 作者： are gone.
        const auto quiet = std::find_if(t.texts.begin(), t.texts.end(), [](const BundledText &x) {
            return x.body.startsWith(QStringLiteral("床前明月光"));
        });
        QVERIFY(quiet != t.texts.end());
        QCOMPARE(quiet->title, QStringLiteral("夜思"));
        QCOMPARE(quiet->author, QStringLiteral("李白"));
        QCOMPARE(quiet->body, QStringLiteral("床前明月光，疑是地上霜。\n举头望明月，低头思故乡。"));
    }
};

// QTEST_GUILESS_MAIN runs the test without creating a GUI application.
QTEST_GUILESS_MAIN(BundledTextsTest)
#include "test_bundledtexts.moc"
