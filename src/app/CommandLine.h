#pragma once
// The program's command line: every option in one table, and the dispatch from
// the parsed arguments to a command, to --help / --version, or to the window.
//
//   zuwubi                             opens the window
//   zuwubi --help | --version          prints and exits 0
//   zuwubi --query 国中 [--json]         see QueryCommand.h
//   zuwubi --strip 国 --output a.png    see QueryCommand.h
//   zuwubi --code 中国 人民 [--json]      see QueryCommand.h
//
// Everything but the window runs without a display: main() parses first and
// creates the GUI application only when the window is asked for. An unknown
// option, a missing value, a stray argument or a qualifier without its command
// prints "zuwubi: <what>" and the usage to stderr and exits with kExitUsage.
// Output that cannot be written to standard output (a full disk, a closed
// pipe) is an error too: named on stderr, exit status kExitUsage.
//
// Adding an option: append an OptionEntry to the table in CommandLine.cpp. A
// command (it does the whole job and ends the program) has a run function; an
// option that only qualifies a command (--output, --json) has none, names the
// commands it goes with, and the command reads it through CommandContext.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace zu {

// Exit statuses shared by every command.
constexpr int kExitAllFound = 0; // also --help and --version
constexpr int kExitNotFound = 1; // a character is not one of the 6,764
constexpr int kExitUsage = 2;    // wrong arguments, an output file that cannot be written
constexpr int kExitMissingData = 3; // a data file is missing or damaged (the answer uses what loaded)

// What a running command sees of the command line.
class CommandContext {
public:
    CommandContext(const QCommandLineParser &parser, QString usage, QStringList arguments = {})
        : m_parser(parser), m_usage(std::move(usage)), m_arguments(std::move(arguments))
    {
    }
    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    // The arguments that follow a command which takes several (--code 中国 人民:
    // 人民); empty for every other command.
    const QStringList &arguments() const { return m_arguments; }
    // The text --help prints.
    const QString &usage() const { return m_usage; }
    // Prints message and the usage to stderr; returns kExitUsage.
    int usageError(const QString &message) const;

private:
    const QCommandLineParser &m_parser;
    QString m_usage;
    QStringList m_arguments;
};

enum class OptionKind {
    Command,   // runs and ends the program; one per invocation (--help and --version win over others)
    Qualifier, // read by a command; an error without one
    Window,    // one of Qt's own window options (-platform, -style …), handed to the GUI application
};

struct OptionEntry {
    QCommandLineOption option;
    OptionKind kind;
    std::function<int(const CommandContext &)> run; // Command only: returns the exit status
    // Qualifier only: the long names of the commands it goes with; given with
    // any other command it is a usage error.
    QStringList commands = {};
    // Command only: the arguments after it continue its value (--code 中国 人民);
    // for every other command they are stray arguments.
    bool takesArguments = false;
};

// The table, in the order --help lists the options.
const std::vector<OptionEntry> &CommandLineOptions();

// Writes UTF-8 text to a standard stream, untouched by the locale. A failed
// write to standard output is remembered: run() then reports it and fails.
void PrintText(std::FILE *stream, const QString &text);

class CommandLine {
public:
    // arguments: the program's arguments, argv[0] first.
    explicit CommandLine(const QStringList &arguments);
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // The arguments (argv[0] first) as the program received them.
    static QStringList fromArgv(int argc, char **argv);

    // Whether the arguments ask for the window (nothing but Qt's window
    // options); otherwise run() does the job.
    bool opensWindow() const { return m_opensWindow; }

    // Prints the usage error, the help or the version, or runs the one command;
    // returns the exit status, kExitUsage when standard output could not take
    // what was printed. Needs a QCoreApplication.
    int run() const;

    QString helpText() const;

private:
    int dispatch() const;
    // The arguments after the command that takes them; an argument before it
    // is stray and set in *stray.
    QStringList commandArguments(const OptionEntry &command, std::optional<QString> *stray) const;

    QStringList m_arguments;
    QCommandLineParser m_parser;
    bool m_parsed = false;
    bool m_opensWindow = false;
};

} // namespace zu
