/*
 * Holds the option table and turns a parsed command line into one run: help or version first, then
 * a single command with its qualifiers and, for a command that takes several, its trailing
 * arguments. CommandLineOptions() builds the table once; the constructor parses it and decides
 * whether only the window is asked for; run() dispatches and then checks that standard output took
 * everything. PrintText records the first failed write to standard output in stdoutError, which
 * checkedOutput reads at the end, so every command's output must go through PrintText for a
 * failure to turn into kExitUsage.
 */
#include "app/CommandLine.h"

#include "analysis/QueryReport.h"
#include "app/ProgressCommand.h"
#include "app/QueryCommand.h"
#include "app/WriteCommand.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace zu {
namespace {

// The first paragraph of --help, set on the parser in the constructor.
const QString kDescription = QStringLiteral(
    "zu五笔助手: learn and look up Wubi 86 (五笔字型) codes and roots.\n"
    "Without options it opens the window.");

// Appended after Qt's help text by helpText(); the statuses match the kExit constants in
// CommandLine.h.
const QString kExitStatusText = QStringLiteral(
    "\nExit status:\n"
    "  0  every character was found (and for --help, --version, the window)\n"
    "  1  a character was not found\n"
    "  2  wrong arguments, or the output file or standard output could not be written\n"
    "     (nothing is left of the file)\n"
    "  3  a data file beside the program is missing or damaged (named on stderr);\n"
    "     the answer is printed from what could be read\n");

// The name printed in the usage line, in error messages and by --version, whatever argv[0] was.
QString programName()
{
    return QStringLiteral("zuwubi");
}

// Declared ahead so that buildTable can store them as run functions.
int printHelp(const CommandContext &);
int printVersion(const CommandContext &);

// Qt's options for the GUI application, accepted so that the window still
// takes them; a value-less one is a flag.
std::vector<OptionEntry> windowOptions()
{
    // HiddenFromHelp keeps these out of the usage text, and kind Window lets the constructor tell
    // a window-only command line from one that runs a command.
    std::vector<OptionEntry> entries;
    for (const char *name : {"platform", "platformtheme", "plugin", "style", "stylesheet", "display", "session",
                             "qwindowgeometry", "qwindowtitle", "qwindowicon"}) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        entries.push_back({o, OptionKind::Window, {}});
    }
    for (const char *name : {"reverse", "nograb", "dograb"}) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        entries.push_back({o, OptionKind::Window, {}});
    }
    return entries;
}

std::vector<OptionEntry> buildTable()
{
    // The order here is the order --help lists options and the order dispatch checks commands, so
    // two commands are named in this order; --code alone sets takesArguments, and each qualifier
    // lists the long names of the commands it goes with.
    std::vector<OptionEntry> table = {
        {QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Prints this help and exits.")),
         OptionKind::Command, printHelp},
        {QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                            QStringLiteral("Prints the version and exits.")),
         OptionKind::Command, printVersion},
        {QCommandLineOption(QStringLiteral("query"),
                            QStringLiteral("Prints the readings, all Wubi codes (full code first), the roots with "
                                           "their keys and the search address of each character."),
                            QStringLiteral("characters")),
         OptionKind::Command, RunQueryCommand},
        {QCommandLineOption(QStringLiteral("strip"),
                            QStringLiteral("Writes the component strip of the character as the window paints it "
                                           "(with --output)."),
                            QStringLiteral("character")),
         OptionKind::Command, RunStripCommand},
        {QCommandLineOption(QStringLiteral("write"),
                            QStringLiteral("Writes the character stroke by stroke, coloured root by root, as an "
                                           "animated SVG (with --output)."),
                            QStringLiteral("character")),
         OptionKind::Command, RunWriteCommand},
        {QCommandLineOption(QStringLiteral("code"),
                            QStringLiteral("Prints the Wubi codes of each phrase (separated by spaces): the "
                                           "dictionary's codes and the code the phrase rules give."),
                            QStringLiteral("phrases")),
         OptionKind::Command, RunPhraseCodeCommand, {}, true},
        {QCommandLineOption(QStringLiteral("progress"),
                            QStringLiteral("Prints the practice course's map from the progress file (each lesson, "
                                           "its state and mastery) and the ten weakest items; the file is only read.")),
         OptionKind::Command, RunProgressCommand},
        {QCommandLineOption(QStringLiteral("output"), QStringLiteral("The PNG file --strip writes, the SVG file --write writes."),
                            QStringLiteral("file")),
         OptionKind::Qualifier, {}, {QStringLiteral("strip"), QStringLiteral("write")}},
        {QCommandLineOption(QStringLiteral("json"),
                            QStringLiteral("With --query or --code: one JSON object a line for each character or "
                                           "phrase instead of the text.")),
         OptionKind::Qualifier, {}, {QStringLiteral("query"), QStringLiteral("code")}},
    };
    // Appended last, after every visible option.
    for (OptionEntry &e : windowOptions())
        table.push_back(std::move(e));
    return table;
}

int printHelp(const CommandContext &context)
{
    PrintText(stdout, context.usage());
    return kExitAllFound;
}

int printVersion(const CommandContext &)
{
    // ZU_VERSION must be defined as a string literal when this file is compiled.
    PrintText(stdout, programName() + u' ' + QStringLiteral(ZU_VERSION) + u'\n');
    return kExitAllFound;
}

// Returns a pointer into the static table, which lives as long as the program; a short name such
// as "h" finds its entry too, and an unknown name gives nullptr.
const OptionEntry *entryOf(const QString &name)
{
    for (const OptionEntry &e : CommandLineOptions())
        if (e.option.names().contains(name))
            return &e;
    return nullptr;
}

// The error of the first write to standard output that failed; 0 while none has.
int stdoutError = 0;

// Flushes standard output; after a failed write, names the failure on stderr
// and turns status into kExitUsage: a script must not take a cut answer for a
// whole one.
int checkedOutput(int status)
{
    // A failed flush is recorded only when no earlier failure was, so the first error is the one
    // reported.
    if (std::fflush(stdout) != 0 && stdoutError == 0)
        stdoutError = errno;
    // ferror also catches errors from writes to stdout that did not go through PrintText.
    if (!std::ferror(stdout) && stdoutError == 0)
        return status;
    // When only the stream's error flag is set and no errno was kept, a generic reason is printed
    // instead.
    const QString reason = stdoutError != 0 ? QString::fromLocal8Bit(std::strerror(stdoutError))
                                            : QStringLiteral("write error");
    PrintText(stderr, programName() + QStringLiteral(": cannot write to standard output: ") + reason + u'\n');
    return kExitUsage;
}

QString longName(const OptionEntry &e)
{
    // Qt keeps the names in the order given, so {"h", "help"} yields "help" and a single-name
    // option yields that name.
    return e.option.names().last();
}

// "--query or --code"
QString commandList(const QStringList &names)
{
    QStringList dashed;
    for (const QString &n : names)
        dashed << QStringLiteral("--") + n;
    return dashed.join(QStringLiteral(" or "));
}

} // namespace

void PrintText(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Counts as written only when every byte was taken and the flush succeeded; failures on stderr
    // are not recorded.
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
                         && std::fflush(stream) == 0;
    // errno may still be 0 after a short write, so EIO stands in to keep stdoutError non-zero.
    if (!written && stream == stdout && stdoutError == 0)
        stdoutError = errno != 0 ? errno : EIO;
}

// Only the message is filtered through PrintableText; the usage text is the program's own and
// printed as it is.
int CommandContext::usageError(const QString &message) const
{
    // The message may quote an argument: its control characters are not
    // passed on to the terminal.
    PrintText(stderr, programName() + QStringLiteral(": ") + PrintableText(message) + u'\n' + m_usage);
    return kExitUsage;
}

const std::vector<OptionEntry> &CommandLineOptions()
{
    // A function-local static, built on the first call; C++ makes that initialisation run once
    // even with several threads.
    static const std::vector<OptionEntry> table = buildTable();
    return table;
}

QStringList CommandLine::fromArgv(int argc, char **argv)
{
    QStringList arguments;
    // Decoded with the local 8-bit encoding, which is how the system hands arguments over.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine::CommandLine(const QStringList &arguments) : m_arguments(arguments)
{
    m_parser.setApplicationDescription(kDescription);
    // Qt's window options are single-dash words (-platform offscreen).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionEntry &e : CommandLineOptions())
        m_parser.addOption(e.option);
    m_parsed = m_parser.parse(arguments);
    // A failed parse or a positional argument leaves m_opensWindow false, so run() reports the
    // problem instead of a window opening.
    if (!m_parsed || !m_parser.positionalArguments().isEmpty())
        return;
    // No options at all also opens the window; any option outside the table or of another kind
    // turns it off.
    m_opensWindow = true;
    for (const QString &name : m_parser.optionNames())
        if (const OptionEntry *e = entryOf(name); !e || e->kind != OptionKind::Window)
            m_opensWindow = false;
}

// Qt's help begins "Usage: <path as started> [options]"; for "Usage: /usr/bin/zuwubi [options]"
// the characters from index 7 up to " [options]" become programName(), giving "Usage: zuwubi
// [options]".
QString CommandLine::helpText() const
{
    QString text = m_parser.helpText();
    // The usage line names the program, however it was started.
    if (text.startsWith(QStringLiteral("Usage: "))) {
        const qsizetype end = text.indexOf(QStringLiteral(" [options]"));
        if (end > 0)
            text.replace(7, end - 7, programName());
    }
    return text + kExitStatusText;
}

int CommandLine::run() const
{
    // A failed write to standard output replaces dispatch's status, even a successful one.
    return checkedOutput(dispatch());
}

QStringList CommandLine::commandArguments(const OptionEntry &command, std::optional<QString> *stray) const
{
    // Where the command's own option stands (--code, -code, --code=…).
    qsizetype at = 1;
    // Strips one or two dashes and any "=value", so --code, -code and --code=中国 all match; if no
    // word matches, at ends past the last argument and the whole list is checked.
    for (; at < m_arguments.size(); ++at) {
        QString word = m_arguments[at];
        word = word.startsWith(QStringLiteral("--")) ? word.mid(2) : word.mid(1);
        word = word.section(u'=', 0, 0);
        if (m_arguments[at].startsWith(u'-') && command.option.names().contains(word))
            break;
    }
    // Arguments before it are stray: parsed alone, they leave positionals.
    QCommandLineParser before;
    before.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionEntry &e : CommandLineOptions())
        before.addOption(e.option);
    // The first word of the list is taken as the program name, so for "zuwubi 人 --code 中国" the
    // positional 人 becomes the stray one; if this partial parse fails, nothing is marked stray.
    if (before.parse(m_arguments.mid(0, at)) && !before.positionalArguments().isEmpty())
        *stray = before.positionalArguments().first();
    // Every positional, including any before the command; dispatch rejects the command line when
    // *stray is set.
    return m_parser.positionalArguments();
}

int CommandLine::dispatch() const
{
    // A context without arguments, enough for usage errors and for --help and --version.
    const CommandContext bare(m_parser, helpText());
    if (!m_parsed)
        return bare.usageError(m_parser.errorText());

    const OptionEntry *command = nullptr;
    for (const OptionEntry &e : CommandLineOptions()) {
        if (e.kind != OptionKind::Command || !m_parser.isSet(e.option))
            continue;
        // Help and version come first in the table, so they return before any other command could
        // be seen as a second one.
        if (e.option.names().contains(QStringLiteral("help")) || e.option.names().contains(QStringLiteral("version")))
            return e.run(bare); // they win over anything else given
        // A second command is an error naming both, in table order.
        if (command)
            return bare.usageError(QStringLiteral("give one of --%1 and --%2").arg(longName(*command), longName(e)));
        command = &e;
    }

    const QStringList positional = m_parser.positionalArguments();
    QStringList arguments;
    if (!positional.isEmpty()) {
        // By default the first positional is stray; only a command that takes arguments clears it
        // and has commandArguments decide.
        std::optional<QString> stray = positional.first();
        if (command && command->takesArguments) {
            stray.reset();
            arguments = commandArguments(*command, &stray);
        }
        if (stray)
            return bare.usageError(QStringLiteral("unexpected argument: ") + *stray);
    }
    // Window options alone, or no options, end here with "nothing to do" once run() is called.
    if (!command) { // only qualifiers (and window options)
        for (const QString &name : m_parser.optionNames())
            if (const OptionEntry *e = entryOf(name); e && e->kind == OptionKind::Qualifier)
                return bare.usageError(QStringLiteral("--%1 needs a command").arg(name));
        return bare.usageError(QStringLiteral("nothing to do"));
    }
    // A qualifier given with a command outside its list is rejected, e.g. --json with --strip
    // gives "--json goes with --query or --code".
    for (const OptionEntry &e : CommandLineOptions())
        if (e.kind == OptionKind::Qualifier && m_parser.isSet(e.option) && !e.commands.contains(longName(*command)))
            return bare.usageError(QStringLiteral("--%1 goes with %2").arg(longName(e), commandList(e.commands)));
    return command->run(CommandContext(m_parser, helpText(), arguments));
}

} // namespace zu
