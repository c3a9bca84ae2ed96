/*
 * Handles --write: it checks the arguments, loads the stroke file and finds the strokes of the
 * first character. It plans how that character is written and renders the plan as an SVG on a
 * normal-pace timeline. The file is written whole through WriteWholeFile. A missing or damaged
 * stroke file, a character without strokes and a failed write each return their own exit status.
 */
#include "app/WriteCommand.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/QueryReport.h"
#include "app/CommandLine.h"
#include "data/OutputFile.h"
#include "data/ProgramData.h"
#include "data/StrokeFile.h"
#include "writing/WritingSvg.h"

#include <QCoreApplication>
#include <QDir>

namespace zu {

int RunWriteCommand(const CommandContext &context)
{
    const QString text = context.value(QStringLiteral("write"));
    if (text.isEmpty())
        return context.usageError(QStringLiteral("--write needs a character"));
    if (HoldsMoreThanOneCharacter(text))
        return context.usageError(QStringLiteral("--write takes one character, not %1").arg(text));
    const QString output = context.value(QStringLiteral("output"));
    if (output.isEmpty())
        return context.usageError(QStringLiteral("--write needs --output FILE"));

    const QString appDir = ProgramData::locateAppDir(QCoreApplication::applicationDirPath());
    const StrokeFile strokes = StrokeFile::load(appDir);
    const QString c = FirstCharacter(text);
    // The lookup key is the first code point of the character; text is known to be non-empty here.
    const char32_t code = c.toUcs4().value(0);
    // A record that does not add up is as damaged as a broken header.
    std::optional<DataFileProblem::Kind> problem = strokes.problem();
    // When the file as a whole already has a problem, no character lookup is tried.
    const std::optional<CharacterStrokes> glyph = problem ? std::nullopt : strokes.character(code);
    // A character the file lists but whose record cannot be read marks the whole file damaged.
    if (!glyph && strokes.contains(code))
        problem = DataFileProblem::Damaged;
    if (problem) {
        const QString state = *problem == DataFileProblem::Missing ? QStringLiteral("missing") : QStringLiteral("damaged");
        PrintText(stderr, QStringLiteral("zuwubi: data file %1 is %2: %3\n")
                              .arg(QLatin1String(StrokeFile::fileName), state,
                                   QDir::toNativeSeparators(appDir + QLatin1String(StrokeFile::fileName))));
        return kExitMissingData;
    }
    if (!glyph) {
        PrintText(stderr, QStringLiteral("zuwubi: no strokes for %1\n").arg(PrintableText(c)));
        return kExitNotFound;
    }
    const WritingPlan plan = planWriting(*glyph);
    QString error;
    // The timeline is built from the same plan it animates, and a failed write shares the usage
    // exit status.
    if (!WriteWholeFile(output, writingSvg(plan, writingTimeline(plan, WritingPace::Normal)), &error)) {
        PrintText(stderr, PrintableText(QStringLiteral("zuwubi: cannot write %1: %2").arg(output, error)) + u'\n');
        return kExitUsage;
    }
    return kExitAllFound;
}

} // namespace zu
