/*
 * Prints the learner's course map and weakest items to stdout from the progress file without
 * changing that file. RunProgressCommand loads the program data, the root legend and the phrase
 * table, and gathers them into CourseSources to build the course. It then reads the progress
 * snapshot and derives one status per lesson with CourseStatus. It formats one line per lesson,
 * then up to ten weak items named by itemName. The exit status starts from the data load and
 * becomes the missing-data status when the progress file cannot be read.
 */
#include "app/ProgressCommand.h"

#include "app/CommandLine.h"
#include "app/QueryCommand.h"

#include "analysis/QueryReport.h"
#include "analysis/RootMarks.h"
#include "data/PhraseTable.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "practice/Course.h"
#include "practice/ProgressReader.h"
#include "practice/ProgressStore.h"
#include "ui/SavedSettings.h"

#include <QDir>

namespace zu {

using namespace practice;

namespace {

// "██████░░░░": a mastery share in ten cells.
QString bar(double share)
{
    // Rounds to the nearest cell: a share of 0.46 gives int(4.6 + 0.5) = 5 full cells and 5 light
    // ones, and qBound keeps shares below 0 or above 1 within 0 to 10 cells.
    const int full = qBound(0, int(share * 10 + 0.5), 10);
    return QString(full, QChar(0x2588)) + QString(10 - full, QChar(0x2591));
}

QString itemName(const WeakItem &w, const QString &legend)
{
    if (w.drill == DrillOf(LessonKind::Roots)) {
        const RootCell cell = RootCell::fromId(w.item);
        // The legend index is the key's row times kRootSheetColumns plus the column, so key 'c',
        // column 1 gives 2 * kRootSheetColumns + 1; an empty name falls back to the stored item
        // text.
        const QString name = RootName(legend, (cell.key.unicode() - u'a') * kRootSheetColumns + cell.column);
        return QStringLiteral("字根 %1（%2）").arg(PrintableText(name.isEmpty() ? w.item : name)).arg(cell.key.toUpper());
    }
    if (w.drill == DrillOf(LessonKind::Keys))
        return QStringLiteral("键 ") + w.item.toUpper();
    // Any drill other than roots, keys or phrases is labelled as a single character.
    return (w.drill == DrillOf(LessonKind::Phrases) ? QStringLiteral("词 ") : QStringLiteral("字 ")) + PrintableText(w.item);
}

} // namespace

int RunProgressCommand(const CommandContext &context)
{
    // --output is only meaningful with --strip, so it is refused here as a usage error.
    if (context.isSet(QStringLiteral("output")))
        return context.usageError(QStringLiteral("--output goes with --strip"));
    int status = kExitAllFound;
    const ProgramData data = loadProgramData(status);
    const QString legend = rootSheetLegend();
    const PhraseTable phrases = PhraseTable::load(data.appDir);

    CourseSources sources;
    sources.data = &data;
    sources.frequencyOrder = FrequencyOrder(StringTables::compiledIn().strokeTable(), data.lists);
    sources.rootCells = RootCellsFromLegend(legend);
    sources.rootLegend = legend;
    sources.phrases = &phrases;
    sources.targets = SavedSettings().targetTimes(); // as the window sets them
    const QList<Lesson> course = BuildCourse(sources);

    const QString path = ProgressStore::defaultPath();
    const ProgressSnapshot snapshot = ReadProgressReadOnly(path);
    // A read problem is reported but the map is still printed from whatever the snapshot holds.
    if (!snapshot.problem.isEmpty()) {
        PrintText(stderr, PrintableText(QStringLiteral("zuwubi: progress file %1 cannot be read: %2")
                                            .arg(QDir::toNativeSeparators(path), snapshot.problem))
                              + u'\n');
        status = kExitMissingData;
    }
    // states is indexed in step with course in the loop below.
    const QList<LessonStatus> states = CourseStatus(course, snapshot.answers, snapshot.typedAlong);

    QString out = QStringLiteral("练习记录：%1%2\n")
                      .arg(QDir::toNativeSeparators(path), snapshot.found ? QString() : QStringLiteral("（还没有，新学员）"));
    out += QStringLiteral("课程\n");
    for (qsizetype i = 0; i < course.size(); ++i) {
        const LessonStatus &st = states[i];
        // The lesson number is right-aligned in 3 columns. The state name is left-aligned
        // (negative width) and padded to 4 with ideographic spaces (U+3000) so the CJK column
        // lines up, followed by the bar and a 3-wide percentage.
        QString line = QStringLiteral("%1 %2 %3 %4%")
                           .arg(i + 1, 3)
                           .arg(LessonStateName(st.state), -4, QChar(0x3000))
                           .arg(bar(st.mastery))
                           .arg(qRound(100 * st.mastery), 3);
        // Type-along lessons have no item counts, so 11 spaces stand in for "  %4/%-4" (2 + 4 + 1
        // + 4) to keep the titles aligned.
        if (course[i].kind != LessonKind::TypeAlong)
            line += QStringLiteral("  %1/%2").arg(st.passedItems, 4).arg(st.items, -4);
        else
            line += QStringLiteral("           ");
        out += line + u' ' + PrintableText(course[i].title) + u'\n';
    }
    out += QStringLiteral("最弱的十项\n");
    const QList<WeakItem> weak = WeakestItems(course, snapshot.answers, 10);
    if (weak.isEmpty())
        out += QStringLiteral("  （还没有答题）\n");
    for (const WeakItem &w : weak)
        out += QStringLiteral("  %1：答 %2 次，正确 %3%，中位 %4 秒\n")
                   .arg(itemName(w, legend))
                   .arg(w.mastery.answers)
                   .arg(100 * w.mastery.accuracy(), 0, 'f', 1)
                   .arg(double(w.mastery.medianMs) / 1000.0, 0, 'f', 2);
    PrintText(stdout, out);
    return status;
}

} // namespace zu
