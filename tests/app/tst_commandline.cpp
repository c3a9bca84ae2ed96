// The command line: which arguments open the window, and what the program
// prints and returns for --help, --version and wrong arguments, run without a
// display.
#include "app/CommandLine.h"

#include "RunZuwubi.h"

#include <QTest>

using namespace zu;
using zu::test::Run;
using zu::test::RunZuwubi;

// Parsing is checked in process through CommandLine, while the output tests run the built program
// through RunZuwubi and read its exit status, stdout and stderr.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Only no arguments or Qt's own options such as -platform, -style and -reverse open the
    // window; a command, an error, a stray argument or a Qt option missing its value keeps it
    // closed.
    void opensWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("window");
        QTest::newRow("nothing") << QStringList{} << true;
        QTest::newRow("qt platform") << QStringList{"-platform", "offscreen"} << true;
        QTest::newRow("qt style and reverse") << QStringList{"-style", "fusion", "-reverse"} << true;
        QTest::newRow("help") << QStringList{"--help"} << false;
        QTest::newRow("short help") << QStringList{"-h"} << false;
        QTest::newRow("version") << QStringList{"--version"} << false;
        QTest::newRow("query") << QStringList{"--query", "中"} << false;
        // A command decides even when Qt options come with it.
        QTest::newRow("query with platform") << QStringList{"--query", "中", "-platform", "xcb"} << false;
        QTest::newRow("unknown") << QStringList{"--bogus"} << false;
        QTest::newRow("stray") << QStringList{"中"} << false;
        QTest::newRow("output alone") << QStringList{"--output", "a.png"} << false;
        QTest::newRow("missing value") << QStringList{"-platform"} << false;
    }
    void opensWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, window);
        // The list is a whole argument vector, so the program name comes first and is not parsed
        // as an argument.
        const CommandLine commandLine(QStringList{"zuwubi"} + arguments);
        QCOMPARE(commandLine.opensWindow(), window);
    }

    // Every entry in the option table has a run function exactly when it is a command, so no
    // command lacks one and no plain option has one.
    void everyCommandRuns()
    {
        for (const OptionEntry &e : CommandLineOptions())
            QCOMPARE(bool(e.run), e.kind == OptionKind::Command);
    }

    void helpAndVersionWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        // Help is checked by pieces it must contain, so wording between them can change.
        const QStringList help{"Usage: zuwubi [options]", "--query <characters>", "--strip <character>",
                               "--code <phrases>", "--output <file>", "--json", "--version", "Exit status:"};
        QTest::newRow("--help") << QStringList{"--help"} << help;
        QTest::newRow("-h") << QStringList{"-h"} << help;
        // --help is answered even after a complete query.
        QTest::newRow("help wins") << QStringList{"--query", "中", "--help"} << help;
        // ZU_VERSION is a string literal pasted into the expected text, which ends in a line end.
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{"zuwubi " ZU_VERSION "\n"};
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{"zuwubi " ZU_VERSION "\n"};
    }
    void helpAndVersionWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const Run r = RunZuwubi(arguments);
        // Help and version succeed with status 0 and leave stderr empty.
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        for (const QString &part : expected)
            QVERIFY2(r.out.contains(part), qPrintable(part + " not in:\n" + r.out));
        QVERIFY(!r.out.contains("-platform")); // Qt's window options stay out of the help
    }

    // Each wrong use must exit with status 2, print nothing on stdout and start stderr with
    // zuwubi: and the message, followed by the usage.
    void wrongArgumentsPrintUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("unknown short") << QStringList{"-x"} << "Unknown option 'x'";
        QTest::newRow("missing query") << QStringList{"--query"} << "Missing value after '--query'";
        QTest::newRow("missing output") << QStringList{"--strip", "国", "--output"} << "Missing value after '--output'";
        QTest::newRow("stray argument") << QStringList{"国"} << "unexpected argument: 国";
        QTest::newRow("output alone") << QStringList{"--output", "a.png"} << "--output needs a command";
        QTest::newRow("two commands") << QStringList{"--query", "国", "--strip", "国"} << "give one of";
        // --output is allowed only with --strip and --json only with --query or --code; either
        // alone is rejected as lacking a command.
        QTest::newRow("output with query") << QStringList{"--query", "国", "--output", "a.png"}
                                           << "--output goes with --strip";
        QTest::newRow("output with code") << QStringList{"--code", "中国", "--output", "a.png"}
                                          << "--output goes with --strip";
        QTest::newRow("json with strip") << QStringList{"--strip", "国", "--output", "a.png", "--json"}
                                         << "--json goes with --query or --code";
        QTest::newRow("json alone") << QStringList{"--json"} << "--json needs a command";
        // Empty or blank values count as missing: a query needs a character and code a phrase,
        // even when spread over several blank arguments.
        QTest::newRow("empty query") << QStringList{"--query", ""} << "--query needs at least one character";
        QTest::newRow("blank code") << QStringList{"--code", " "} << "--code needs at least one phrase";
        QTest::newRow("blank code arguments") << QStringList{"--code", "", " "} << "--code needs at least one phrase";
        QTest::newRow("phrase before code") << QStringList{"中国", "--code", "人民"} << "unexpected argument: 中国";
        QTest::newRow("argument after query") << QStringList{"--query", "国", "中"} << "unexpected argument: 中";
        // An empty argument shows as nothing between the colon and the line end.
        QTest::newRow("empty argument") << QStringList{""} << "unexpected argument: \n";
        // The escape and bell characters must reach stderr as U+FFFD.
        QTest::newRow("escape sequence in an argument") << QStringList{"x\x1b]0;t\x07"}
                                                        << "unexpected argument: x\uFFFD]0;t\uFFFD\n";
        // --strip takes a single character; the two given are named in the message.
        QTest::newRow("two characters to strip") << QStringList{"--strip", "国中", "--output", "a.png"}
                                                 << "--strip takes one character, not 国中";
    }
    void wrongArgumentsPrintUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run r = RunZuwubi(arguments);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith("zuwubi: " + message), qPrintable(r.err));
        QVERIFY(r.err.contains("Usage: zuwubi [options]"));
        // No raw ESC or BEL may reach the terminal through the message.
        QVERIFY(!r.err.contains(QChar(0x1b)) && !r.err.contains(QChar(0x07)));
    }

    // Several phrases as several arguments answer as the same phrases in one
    // argument, in their order; a phrase may come as --code=…
    void codeTakesSeveralArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("two arguments") << QStringList{"--code", "中国", "人民"} << QStringList{"中国", "人民"};
        QTest::newRow("three arguments, one with two phrases")
            << QStringList{"--code", "中国", "人民 中国", "人民"} << QStringList{"中国", "人民", "中国", "人民"};
        QTest::newRow("equals sign") << QStringList{"--code=中国", "人民"} << QStringList{"中国", "人民"};
    }
    void codeTakesSeveralArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, phrases);
        // The answer to all phrases joined by spaces in one argument is the reference; the split
        // arguments must give exactly the same text.
        const Run together = RunZuwubi({"--code", phrases.join(u' ')});
        QCOMPARE(together.status, 0);
        const Run r = RunZuwubi(arguments);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, together.out);
        QStringList answered;
        // Lines not starting with a space are taken as the phrases answered, in order and with
        // repeats; SkipEmptyParts drops the empty piece after the last line end.
        for (const QString &line : r.out.split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(u' '))
                answered << line;
        QCOMPARE(answered, phrases);
    }

    // Standard output that cannot take the answer fails the command: status 2
    // and a message on stderr, whatever the command printed.
    void failedStandardOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
        QTest::newRow("query") << QStringList{"--query", "中"};
        // A query of an unknown character must fail on writing as well.
        QTest::newRow("query of an unknown character") << QStringList{"--query", "A"};
        QTest::newRow("query json") << QStringList{"--query", "中", "--json"};
        QTest::newRow("code") << QStringList{"--code", "中国", "人民"};
        QTest::newRow("code json") << QStringList{"--code", "中国", "--json"};
    }
    void failedStandardOutputFails()
    {
        QFETCH(QStringList, arguments);
        // Standard output goes to /dev/full, where every write fails with ENOSPC, whose text the
        // message must carry.
        const Run r = RunZuwubi(arguments, ZU_BUILD_DIR "/zuwubi", QString(), "/dev/full");
        // Status 2 even for help and version, which otherwise exit with 0.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith("zuwubi: cannot write to standard output: "), qPrintable(r.err));
        QVERIFY2(r.err.contains("No space left on device"), qPrintable(r.err));
    }
};

// Neither parsing nor running the child program needs an application object.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
