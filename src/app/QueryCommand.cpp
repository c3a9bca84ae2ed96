#include "app/QueryCommand.h"

#include "app/CommandLine.h"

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

// The program's data; each data file that is missing or damaged is named on
// stderr, and the status says whether there was one.
ProgramData loadProgramData(int &status)
{
    ProgramData data = ProgramData::load(StringTables::compiledIn(),
                                         ProgramData::locateAppDir(QCoreApplication::applicationDirPath()));
    for (const DataFileProblem &p : data.files.problems) {
        const QString state = p.kind == DataFileProblem::Missing ? QStringLiteral("missing") : QStringLiteral("damaged");
        PrintText(stderr, PrintableText(QStringLiteral("zuwubi: data file %1 is %2: %3")
                                            .arg(p.name, state, QDir::toNativeSeparators(p.path)))
                              + u'\n');
    }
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

int runQuery(const QString &text)
{
    int dataStatus = kExitAllFound;
    const ProgramData data = loadProgramData(dataStatus);
    const QString legend = rootSheetLegend();
    const QString base = lookupBase();
    bool allFound = true;
    QString out;
    for (const QString &c : SplitCharacters(text)) {
        const QueryAnswer answer = AnswerQuery(data, c, QString::fromLatin1(LookupAddress(base, c)), legend);
        allFound = allFound && answer.found;
        if (!out.isEmpty())
            out += u'\n';
        out += answer.text;
    }
    PrintText(stdout, out);
    return worse(dataStatus, allFound ? kExitAllFound : kExitNotFound);
}

int runStrip(const QString &text, const QString &outputPath)
{
    int dataStatus = kExitAllFound;
    const ProgramData data = loadProgramData(dataStatus);
    const QString c = FirstCharacter(text);
    const CharacterAnalysis analysis = AnalyseCharacter(data, c);
    QImage strip = BlankStrip();
    PaintComponentStrip(strip, data, analysis);
    // Written whole or not at all: a full disk or a failing device is an
    // error, and no partial file is left behind.
    QString error;
    if (!SaveStrip(strip, outputPath, &error)) {
        PrintText(stderr, PrintableText(QStringLiteral("zuwubi: cannot write %1: %2").arg(outputPath, error)) + u'\n');
        return kExitUsage;
    }
    if (!analysis.known()) {
        PrintText(stderr, PrintableText(c) + QStringLiteral("：") + kNoCode + u'\n');
        return worse(dataStatus, kExitNotFound);
    }
    return dataStatus;
}

} // namespace

int RunQueryCommand(const CommandContext &context)
{
    if (context.isSet(QStringLiteral("output")))
        return context.usageError(QStringLiteral("--output goes with --strip"));
    const QString text = context.value(QStringLiteral("query"));
    if (text.isEmpty())
        return context.usageError(QStringLiteral("--query needs at least one character"));
    return runQuery(text);
}

int RunStripCommand(const CommandContext &context)
{
    const QString text = context.value(QStringLiteral("strip"));
    if (text.isEmpty())
        return context.usageError(QStringLiteral("--strip needs a character"));
    const QString output = context.value(QStringLiteral("output"));
    if (output.isEmpty())
        return context.usageError(QStringLiteral("--strip needs --output FILE"));
    return runStrip(text, output);
}

int RunPhraseCodeCommand(const CommandContext &context)
{
    if (context.isSet(QStringLiteral("output")))
        return context.usageError(QStringLiteral("--output goes with --strip"));
    return RunCodeCommand(context.value(QStringLiteral("code")),
                          ProgramData::locateAppDir(QCoreApplication::applicationDirPath()));
}

} // namespace zu
