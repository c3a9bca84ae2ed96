#include "app/CommandLine.h"

#include "app/ProgressCommand.h"
#include "app/QueryCommand.h"

#include <QCoreApplication>

#include <cstdio>

namespace zu {
namespace {

const QString kDescription = QStringLiteral(
    "zu五笔助手: learn and look up Wubi 86 (五笔字型) codes and roots.\n"
    "Without options it opens the window.");

const QString kExitStatusText = QStringLiteral(
    "\nExit status:\n"
    "  0  every character was found (and for --help, --version, the window)\n"
    "  1  a character was not found\n"
    "  2  wrong arguments, or the output file could not be written (nothing is left of it)\n"
    "  3  a data file beside the program is missing or damaged (named on stderr);\n"
    "     the answer is printed from what could be read\n");

QString programName()
{
    return QStringLiteral("zuwubi");
}

int printHelp(const CommandContext &);
int printVersion(const CommandContext &);

// Qt's options for the GUI application, accepted so that the window still
// takes them; a value-less one is a flag.
std::vector<OptionEntry> windowOptions()
{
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
        {QCommandLineOption(QStringLiteral("code"),
                            QStringLiteral("Prints the Wubi codes of each phrase (separated by spaces): the "
                                           "dictionary's codes and the code the phrase rules give."),
                            QStringLiteral("phrases")),
         OptionKind::Command, RunPhraseCodeCommand},
        {QCommandLineOption(QStringLiteral("progress"),
                            QStringLiteral("Prints the practice course's map from the progress file (each lesson, "
                                           "its state and mastery) and the ten weakest items; the file is only read.")),
         OptionKind::Command, RunProgressCommand},
        {QCommandLineOption(QStringLiteral("output"), QStringLiteral("The PNG file --strip writes."),
                            QStringLiteral("file")),
         OptionKind::Qualifier, {}},
    };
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
    PrintText(stdout, programName() + u' ' + QStringLiteral(ZU_VERSION) + u'\n');
    return kExitAllFound;
}

const OptionEntry *entryOf(const QString &name)
{
    for (const OptionEntry &e : CommandLineOptions())
        if (e.option.names().contains(name))
            return &e;
    return nullptr;
}

} // namespace

void PrintText(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int CommandContext::usageError(const QString &message) const
{
    PrintText(stderr, programName() + QStringLiteral(": ") + message + u'\n' + m_usage);
    return kExitUsage;
}

const std::vector<OptionEntry> &CommandLineOptions()
{
    static const std::vector<OptionEntry> table = buildTable();
    return table;
}

QStringList CommandLine::fromArgv(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine::CommandLine(const QStringList &arguments)
{
    m_parser.setApplicationDescription(kDescription);
    // Qt's window options are single-dash words (-platform offscreen).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionEntry &e : CommandLineOptions())
        m_parser.addOption(e.option);
    m_parsed = m_parser.parse(arguments);
    if (!m_parsed || !m_parser.positionalArguments().isEmpty())
        return;
    m_opensWindow = true;
    for (const QString &name : m_parser.optionNames())
        if (const OptionEntry *e = entryOf(name); !e || e->kind != OptionKind::Window)
            m_opensWindow = false;
}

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
    const CommandContext context(m_parser, helpText());
    if (!m_parsed)
        return context.usageError(m_parser.errorText());
    if (!m_parser.positionalArguments().isEmpty())
        return context.usageError(QStringLiteral("unexpected argument: ") + m_parser.positionalArguments().first());

    const OptionEntry *command = nullptr;
    for (const OptionEntry &e : CommandLineOptions()) {
        if (e.kind != OptionKind::Command || !m_parser.isSet(e.option))
            continue;
        if (e.option.names().contains(QStringLiteral("help")) || e.option.names().contains(QStringLiteral("version")))
            return e.run(context); // they win over anything else given
        if (command)
            return context.usageError(QStringLiteral("give one of --%1 and --%2")
                                          .arg(command->option.names().last(), e.option.names().last()));
        command = &e;
    }
    if (!command) { // only qualifiers (and window options)
        for (const QString &name : m_parser.optionNames())
            if (const OptionEntry *e = entryOf(name); e && e->kind == OptionKind::Qualifier)
                return context.usageError(QStringLiteral("--%1 needs a command").arg(name));
        return context.usageError(QStringLiteral("nothing to do"));
    }
    return command->run(context);
}

} // namespace zu
