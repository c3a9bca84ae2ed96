#include "app/QueryCommand.h"

#include "app/CommandLine.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "analysis/QueryReport.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "ui/LookupAddress.h"
#include "ui/SavedSettings.h"

#include <QCoreApplication>
#include <QFile>

namespace zu {
namespace {

ProgramData loadProgramData()
{
    return ProgramData::load(StringTables::compiledIn(),
                             ProgramData::locateAppDir(QCoreApplication::applicationDirPath()));
}

// The names of the root sheet's cells, compiled in beside the sheet.
QString rootSheetLegend()
{
    QFile file(QStringLiteral(":/pictures/rootnames.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int runQuery(const QString &text)
{
    const ProgramData data = loadProgramData();
    const QString legend = rootSheetLegend();
    const QString lookupBase = SavedSettings().lookupBase(); // the window's link uses the same
    bool allFound = true;
    QString out;
    for (const QString &c : SplitCharacters(text)) {
        const QueryAnswer answer = AnswerQuery(data, c, QString::fromLatin1(LookupAddress(lookupBase, c)), legend);
        allFound = allFound && answer.found;
        if (!out.isEmpty())
            out += u'\n';
        out += answer.text;
    }
    PrintText(stdout, out);
    return allFound ? kExitAllFound : kExitNotFound;
}

int runStrip(const QString &text, const QString &outputPath)
{
    const ProgramData data = loadProgramData();
    const QString c = FirstCharacter(text);
    const CharacterAnalysis analysis = AnalyseCharacter(data, c);
    QImage strip = BlankStrip();
    PaintComponentStrip(strip, data, analysis);
    if (!strip.save(outputPath, "PNG")) {
        PrintText(stderr, QStringLiteral("cannot write %1\n").arg(outputPath));
        return kExitUsage;
    }
    if (!analysis.known()) {
        PrintText(stderr, c + QStringLiteral("：") + kNoCode + u'\n');
        return kExitNotFound;
    }
    return kExitAllFound;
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

} // namespace zu
