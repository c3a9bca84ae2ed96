#include "app/QueryCommand.h"

#include "app/CommandLine.h"

#include "analysis/AnswerJson.h"
#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "analysis/PhraseCodes.h"
#include "analysis/QueryReport.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "ui/LookupAddress.h"
#include "ui/SavedSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace zu {

void printProblem(const DataFileProblem &p)
{
    const QString state = p.kind == DataFileProblem::Missing ? QStringLiteral("missing") : QStringLiteral("damaged");
    PrintText(stderr, PrintableText(QStringLiteral("zuwubi: data file %1 is %2: %3")
                                        .arg(p.name, state, QDir::toNativeSeparators(p.path)))
                          + u'\n');
}

// The program's data; each data file that is missing or damaged is named on
// stderr, and the status says whether there was one.
ProgramData loadProgramData(int &status)
{
    ProgramData data = ProgramData::load(StringTables::compiledIn(),
                                         ProgramData::locateAppDir(QCoreApplication::applicationDirPath()));
    for (const DataFileProblem &p : data.files.problems)
        printProblem(p);
    status = data.files.problems.empty() ? kExitAllFound : kExitMissingData;
    return data;
}

// The names of the root sheet's cells, compiled in beside the sheet.
QString rootSheetLegend()
{
    QFile file(QStringLiteral(":/pictures/rootnames.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

namespace {

// The extension is read only when a character beyond the 6,764 was asked
// for; a missing or damaged one is then named like the other files.
int extensionStatus(const ProgramData &data)
{
    const std::optional<DataFileProblem> problem = data.extension.problem();
    if (!problem)
        return kExitAllFound;
    printProblem(*problem);
    return kExitMissingData;
}

// The dictionary address the window's link uses; a stored one that is not an
// http or https address is named on stderr and replaced by the default.
QString lookupBase()
{
    const SavedSettings settings;
    const QString rejected = settings.rejectedLookupBase();
    if (!rejected.isEmpty())
        PrintText(stderr, PrintableText(QStringLiteral("zuwubi: lookupBase \"%1\" is not an http or https address; "
                                                       "using %2")
                                            .arg(rejected, settings.lookupBase()))
                              + u'\n');
    return settings.lookupBase();
}

// The more serious of two exit statuses: usage and write failures, then
// missing data, then characters not found.
int worse(int a, int b)
{
    const auto rank = [](int status) {
        return status == kExitUsage ? 3 : status == kExitMissingData ? 2 : status == kExitNotFound ? 1 : 0;
    };
    return rank(a) >= rank(b) ? a : b;
}

// A text file compiled into the program, or empty.
QString compiledInText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int runQuery(const QString &text, AnswerFormat format)
{
    int dataStatus = kExitAllFound;
    const ProgramData data = loadProgramData(dataStatus);
    const QString legend = rootSheetLegend();
    const QString base = lookupBase();
    CharacterJsonSources json;
    if (format == AnswerFormat::Json) {
        json.rootLegend = legend;
        json.strokeTable = StringTables::compiledIn().strokeTable();
        json.splits = SplitReport(compiledInText(QStringLiteral(":/reports/decomposition.tsv")));
    }
    bool allFound = true;
    QString out;
    for (const QString &c : SplitCharacters(text)) {
        const QString address = QString::fromLatin1(LookupAddress(base, c));
        if (format == AnswerFormat::Json) {
            json.searchAddress = address;
            const QJsonObject answer = CharacterJson(data, c, json);
            allFound = allFound && answer.value(QStringLiteral("found")).toBool();
            out += JsonLine(answer);
            continue;
        }
        const QueryAnswer answer = AnswerQuery(data, c, address, legend);
        allFound = allFound && answer.found;
        if (!out.isEmpty())
            out += u'\n';
        out += answer.text;
    }
    PrintText(stdout, out);
    return worse(worse(dataStatus, extensionStatus(data)), allFound ? kExitAllFound : kExitNotFound);
}

int runStrip(const QString &c, const QString &outputPath)
{
    int dataStatus = kExitAllFound;
    const ProgramData data = loadProgramData(dataStatus);
    const CharacterAnalysis analysis = AnalyseCharacter(data, c);
    dataStatus = worse(dataStatus, extensionStatus(data));
    // A character without a split has no strip: nothing is written, and a file
    // already there is left as it was.
    if (!analysis.known() || analysis.lacksSplit()) {
        // The message is made printable, its own line end is not.
        PrintText(stderr, PrintableText(QStringLiteral("zuwubi: %1：%2, no strip written to %3")
                                            .arg(c, analysis.lacksSplit() ? kNoSplitNote : kNoCode, outputPath))
                              + u'\n');
        return worse(dataStatus, kExitNotFound);
    }
    QImage strip = BlankStrip();
    PaintComponentStrip(strip, data, analysis);
    // Written whole or not at all: a full disk or a failing device is an
    // error, and no partial file is left behind.
    QString error;
    if (!SaveStrip(strip, outputPath, &error)) {
        PrintText(stderr, PrintableText(QStringLiteral("zuwubi: cannot write %1: %2").arg(outputPath, error)) + u'\n');
        return kExitUsage;
    }
    return dataStatus;
}

AnswerFormat answerFormat(const CommandContext &context)
{
    return context.isSet(QStringLiteral("json")) ? AnswerFormat::Json : AnswerFormat::Text;
}

} // namespace

int RunQueryCommand(const CommandContext &context)
{
    const QString text = context.value(QStringLiteral("query"));
    if (text.isEmpty())
        return context.usageError(QStringLiteral("--query needs at least one character"));
    return runQuery(text, answerFormat(context));
}

int RunStripCommand(const CommandContext &context)
{
    const QString text = context.value(QStringLiteral("strip"));
    if (text.isEmpty())
        return context.usageError(QStringLiteral("--strip needs a character"));
    if (HoldsMoreThanOneCharacter(text))
        return context.usageError(QStringLiteral("--strip takes one character, not %1").arg(text));
    const QString output = context.value(QStringLiteral("output"));
    if (output.isEmpty())
        return context.usageError(QStringLiteral("--strip needs --output FILE"));
    return runStrip(text, output);
}

int RunPhraseCodeCommand(const CommandContext &context)
{
    const QString text = (QStringList{context.value(QStringLiteral("code"))} + context.arguments()).join(u' ');
    if (CodePhrases(text).isEmpty())
        return context.usageError(QStringLiteral("--code needs at least one phrase"));
    return RunCodeCommand(text, ProgramData::locateAppDir(QCoreApplication::applicationDirPath()),
                          answerFormat(context));
}

} // namespace zu
