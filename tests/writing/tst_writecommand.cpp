// zuwubi --write, run as a user would from a terminal: the SVG of a character,
// wrong arguments, characters without strokes, a missing or damaged
// strokes.dat, an output that cannot be written.
#include "RunZuwubi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using zu::test::Run;
using zu::test::RunZuwubi;

// Each slot starts the zuwubi program through RunZuwubi, then checks its exit status, its standard
// error text and whether an output file was left behind.
class WriteCommandTest : public QObject {
    Q_OBJECT
private slots:
    // On success the exit status is 0 and stderr is empty. The written file must parse as XML with
    // exactly 8 elements carrying data-stroke, one per stroke of 国.
    void writesTheCharactersSvg()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("国.svg");
        const Run r = RunZuwubi({"--write", "国", "--output", file});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader x(&svg);
        int strokes = 0;
        // Any start element with a data-stroke attribute counts, whatever its tag. A parse error
        // ends the loop early, and hasError below catches it.
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.attributes().hasAttribute("data-stroke"))
                ++strokes;
        QVERIFY2(!x.hasError(), qPrintable(x.errorString()));
        QCOMPARE(strokes, 8);
    }

    // Each row gives the arguments, the expected exit status and a piece of the expected stderr.
    // Usage and output faults give 2, and a character without strokes gives 1.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no output") << QStringList{"--write", "国"} << 2 << "--write needs --output FILE";
        QTest::newRow("no character") << QStringList{"--write", "", "--output", "x.svg"} << 2
                                      << "--write needs a character";
        QTest::newRow("no strokes for a letter") << QStringList{"--write", "a", "--output", "OUT"} << 1
                                                 << "no strokes for a";
        QTest::newRow("unwritable output") << QStringList{"--write", "国", "--output", "/nonexistent-folder/x.svg"}
                                           << 2 << "cannot write /nonexistent-folder/x.svg";
        // On Linux /dev/full opens but every write to it fails, so this row covers a failed write
        // as well as a failed open.
        QTest::newRow("a full device") << QStringList{"--write", "国", "--output", "/dev/full"} << 2
                                       << "cannot write /dev/full";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Only the row that passes OUT gets a path inside dir, so only that row exercises the
        // absence check at the end.
        arguments.replaceInStrings("OUT", dir.filePath("out.svg"));
        const Run r = RunZuwubi(arguments);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // No refusal may leave out.svg in the temporary folder.
        QVERIFY(!QFile::exists(dir.filePath("out.svg")));
    }

    void missingOrDamagedStrokeFileNamed_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "data file strokes.dat is missing";
        QTest::newRow("not a stroke file") << QByteArray("ZUST\1\0\0\0") << "data file strokes.dat is damaged";
        QFile real(ZU_BUILD_DIR "/strokes.dat");
        QVERIFY(real.open(QIODevice::ReadOnly));
        // The first half of the real strokes.dat from the build folder, which must be reported as
        // damaged.
        QTest::newRow("cut short") << real.read(real.size() / 2) << "data file strokes.dat is damaged";
    }
    void missingOrDamagedStrokeFileNamed()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString program = dir.filePath("zuwubi");
        // The test relies on the copied program reading strokes.dat from its own folder, which
        // holds only what the row provides.
        QVERIFY(QFile::copy(ZU_BUILD_DIR "/zuwubi", program));
        if (!contents.isEmpty()) {
            QFile f(dir.filePath("strokes.dat"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        const Run r = RunZuwubi({"--write", "国", "--output", dir.filePath("国.svg")}, program);
        // Status 3 sets data-file faults apart from the refusals' 1 and 2.
        QCOMPARE(r.status, 3);
        // The message comes after the program name and is followed by ": " and more text.
        QVERIFY2(r.err.startsWith("zuwubi: " + message + ": "), qPrintable(r.err));
        QVERIFY(!QFile::exists(dir.filePath("国.svg")));
    }
};

// No QApplication is created; the tests only start processes and read files.
QTEST_APPLESS_MAIN(WriteCommandTest)
#include "tst_writecommand.moc"
