#include "app/QueryCommand.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "analysis/QueryReport.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "ui/LookupAddress.h"
#include "ui/SavedSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace zu {
namespace {

constexpr int kAllFound = 0;
constexpr int kSomeNotFound = 1;
constexpr int kUsageError = 2;

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int usageError(const QCommandLineParser &parser, const QString &message)
{
    print(stderr, message + u'\n' + parser.helpText());
    return kUsageError;
}

ProgramData loadProgramData()
{
    return ProgramData::load(StringTables::compiledIn(),
                             ProgramData::locateAppDir(QCoreApplication::applicationDirPath()));
}

int runQuery(const QString &text)
{
    const ProgramData data = loadProgramData();
    const QString lookupBase = SavedSettings().lookupBase(); // the window's link uses the same
    bool allFound = true;
    QString out;
    for (const QString &c : SplitCharacters(text)) {
        const QueryAnswer answer = AnswerQuery(data, c, QString::fromLatin1(LookupAddress(lookupBase, c)));
        allFound = allFound && answer.found;
        if (!out.isEmpty())
            out += u'\n';
        out += answer.text;
    }
    print(stdout, out);
    return allFound ? kAllFound : kSomeNotFound;
}

int runStrip(const QString &text, const QString &outputPath)
{
    const ProgramData data = loadProgramData();
    const QString c = FirstCharacter(text);
    const CharacterAnalysis analysis = AnalyseCharacter(data, c);
    QImage strip = BlankStrip();
    PaintComponentStrip(strip, data, analysis);
    if (!strip.save(outputPath, "PNG")) {
        print(stderr, QStringLiteral("cannot write %1\n").arg(outputPath));
        return kUsageError;
    }
    if (!analysis.known()) {
        print(stderr, c + QStringLiteral("：") + kNoCode + u'\n');
        return kSomeNotFound;
    }
    return kAllFound;
}

} // namespace

bool IsQueryCommand(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char *option : {"--query", "--strip"})
            if (std::strncmp(argv[i], option, std::strlen(option)) == 0
                && (argv[i][std::strlen(option)] == '\0' || argv[i][std::strlen(option)] == '='))
                return true;
    return false;
}

int RunQueryCommand(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("zu五笔助手: Wubi 86 codes and roots of characters"));
    parser.addHelpOption();
    const QCommandLineOption query(QStringLiteral("query"),
                                   QStringLiteral("Prints readings, codes, roots and search address of each character."),
                                   QStringLiteral("characters"));
    const QCommandLineOption strip(QStringLiteral("strip"),
                                   QStringLiteral("Writes the component strip of the character."),
                                   QStringLiteral("character"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("The PNG file the strip is written to."),
                                    QStringLiteral("file"));
    parser.addOptions({query, strip, output});
    if (!parser.parse(app.arguments()))
        return usageError(parser, parser.errorText());
    if (parser.isSet(query) == parser.isSet(strip))
        return usageError(parser, QStringLiteral("give either --query or --strip"));
    if (!parser.positionalArguments().isEmpty())
        return usageError(parser, QStringLiteral("unexpected argument: ") + parser.positionalArguments().first());

    if (parser.isSet(query)) {
        if (parser.isSet(output))
            return usageError(parser, QStringLiteral("--output goes with --strip"));
        const QString text = parser.value(query);
        if (text.isEmpty())
            return usageError(parser, QStringLiteral("--query needs at least one character"));
        return runQuery(text);
    }
    const QString text = parser.value(strip);
    if (text.isEmpty())
        return usageError(parser, QStringLiteral("--strip needs a character"));
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return usageError(parser, QStringLiteral("--strip needs --output FILE"));
    return runStrip(text, parser.value(output));
}

} // namespace zu
