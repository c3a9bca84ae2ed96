// Not a test: how long choosing the next item and recording an answer take on
// the window's thread, with a progress file that holds a history for all 6,764
// characters and all roots; and the same for a course lesson (the choice
// weighted by unfamiliarity) over all 6,764 characters, each with ten timed
// answers. Prints the median, the 90th percentile and the
// slowest of each, and how long the writer thread then needs to have every
// answer committed to the file.
//
//   build/tests/practice/bench_practice [folder for the progress file]
#include "data/CharLists.h"
#include "data/StringTables.h"
#include "practice/DrillItems.h"
#include "practice/DrillRun.h"
#include "practice/LessonRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace zu;
using namespace zu::practice;

namespace {

// A history as months of practice leave it: every item answered, most of
// them right, boxes and due turns spread.
QHash<QString, ItemProgress> history(const QStringList &items, std::mt19937 &random, qint64 turns)
{
    QHash<QString, ItemProgress> out;
    std::uniform_int_distribution<int> answers(1, 30), box(1, kTopBox);
    std::uniform_int_distribution<qint64> due(0, turns + 300);
    for (const QString &item : items) {
        ItemProgress p;
        p.answers = answers(random);
        p.misses = p.answers / 4;
        p.box = box(random);
        p.streak = p.box - 1;
        p.due = due(random);
        p.lastAnswer = 1'760'000'000'000 + p.answers;
        out.insert(item, p);
    }
    return out;
}

void report(const char *what, std::vector<double> &us)
{
    std::sort(us.begin(), us.end());
    std::printf("%-34s n=%zu  median %.3f ms  p90 %.3f ms  slowest %.3f ms\n", what, us.size(), us[us.size() / 2] / 1000,
                us[us.size() * 9 / 10] / 1000, us.back() / 1000);
}

void measure(const QString &drill, ProgressStore &store, const QStringList &items, int rounds)
{
    DrillRun run(drill, &store, items, 1);
    std::mt19937 random(2);
    std::bernoulli_distribution right(0.85);
    std::vector<double> choose, record, both;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        const QString item = run.current();
        const qint64 chosen = clock.nsecsElapsed();
        run.answer(right(random), 1500, 3, 0);
        const qint64 done = clock.nsecsElapsed();
        if (item.isEmpty() || !run.stored()) {
            std::printf("failed: %s\n", qPrintable(store.problem()));
            return;
        }
        choose.push_back(chosen / 1000.0);
        record.push_back((done - chosen) / 1000.0);
        both.push_back(done / 1000.0);
    }
    clock.start();
    store.flush();
    const double flushMs = clock.nsecsElapsed() / 1e6;
    std::printf("%s drill, %lld items:\n", qPrintable(drill), qint64(items.size()));
    report("  choose the next item", choose);
    report("  record the answer", record);
    report("  both", both);
    // The writer thread's commits (each a transaction with a full sync).
    std::printf("  %d answers on disk %.0f ms after the last one was given\n", rounds, flushMs);
}

// Ten timed answers for every item, a fifth of them missed, times from 0.4 to 6 s.
AnswerHistory timedHistory(const QString &drill, const QStringList &items, std::mt19937 &random)
{
    AnswerHistory out;
    std::uniform_int_distribution<qint64> ms(400, 6000);
    std::bernoulli_distribution right(0.8);
    QHash<QString, QList<TimedAnswer>> &answers = out[drill];
    for (const QString &item : items)
        for (int i = 0; i < 10; ++i)
            answers[item].append({ms(random), right(random)});
    return out;
}

void measureLesson(ProgressStore &store, const QStringList &items, int rounds)
{
    Lesson lesson;
    lesson.kind = LessonKind::Characters;
    lesson.items = items;
    lesson.targetMs = TargetTimes().characterMs;
    std::mt19937 random(3);
    QElapsedTimer clock;
    clock.start();
    LessonRun run(lesson, &store, timedHistory(DrillOf(lesson.kind), items, random), 1);
    const double startMs = clock.nsecsElapsed() / 1e6;
    std::bernoulli_distribution right(0.85);
    std::uniform_int_distribution<qint64> ms(400, 6000);
    std::vector<double> choose, record, both;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        const QString item = run.current();
        const qint64 chosen = clock.nsecsElapsed();
        run.answer(right(random), ms(random), 3, 0);
        const qint64 done = clock.nsecsElapsed();
        if (item.isEmpty()) {
            std::printf("failed: no item\n");
            return;
        }
        choose.push_back(chosen / 1000.0);
        record.push_back((done - chosen) / 1000.0);
        both.push_back(done / 1000.0);
    }
    store.flush();
    std::printf("course lesson, weighted choice, %lld items with 10 timed answers each (started in %.0f ms):\n",
                qint64(items.size()), startMs);
    report("  choose the next item", choose);
    report("  record the answer", record);
    report("  both", both);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString path = folder + QStringLiteral("/bench-progress.sqlite");
    QFile::remove(path);

    const StringTables strings = StringTables::fromDirectory(ZU_BUILD_DIR "/strings");
    const CharLists lists(strings.pinyinOrderList(), strings.codeOrderList());
    const QStringList chars = FrequencyOrder(strings.strokeTable(), lists);
    const QImage sheet(ZU_BUILD_DIR "/pictures/rootsheet.png");
    const QStringList roots = RootDrillItems(RootCells(sheet, 18, 10), 0);
    if (chars.size() != kCharCount || roots.isEmpty()) {
        std::printf("the compiled data is missing (%lld characters, %lld roots)\n", qint64(chars.size()),
                    qint64(roots.size()));
        return 1;
    }

    ProgressStore store(path);
    if (store.inMemory()) {
        std::printf("cannot use %s: %s\n", qPrintable(path), qPrintable(store.problem()));
        return 1;
    }
    std::mt19937 random(1);
    const qint64 turns = 100'000;
    store.storeItems("char", history(chars, random, turns));
    store.storeItems("root", history(roots, random, turns));
    std::printf("progress file %s: %lld characters and %lld roots with a history\n", qPrintable(path),
                qint64(store.items("char").size()), qint64(store.items("root").size()));

    measure("char", store, chars, 2000);
    measure("root", store, roots, 2000);
    measureLesson(store, chars, 2000);
    return 0;
}
