// Not a test: drives practice mode over the compiled data and saves a picture
// of the window for each drill and for the progress view.
//
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/practice_screenshots docs/screenshots
#include "analysis/QueryReport.h"
#include "practice/DrillItems.h"
#include "ui/MainWindow.h"
#include "ui/PracticeDrills.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

using namespace zu;

namespace {

template <typename Page> Page *show(MainWindow &w)
{
    for (int i = 0; i < w.practicePanel->drillCount(); ++i)
        if (auto *p = qobject_cast<Page *>(w.practicePanel->drillAt(i))) {
            w.practicePanel->showDrill(p);
            return p;
        }
    return nullptr;
}

// Keys at a learner's pace, so that the sitting's speed is a real one.
void press(MainWindow &w, QChar letter, int delayMs = 0)
{
    QTest::keyClick(w.practicePanel, Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), {}, delayMs);
}

void save(MainWindow &w, const QString &dir, const QString &name)
{
    QTest::qWait(150);
    w.grab().save(dir + '/' + name);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir dir;
    MainWindow::Environment env;
    env.strings = StringTables::fromDirectory(ZU_BUILD_DIR "/strings");
    env.appDir = ZU_BUILD_DIR "/";
    env.settingsFile = dir.filePath("settings.ini");
    env.progressFile = dir.filePath("progress.sqlite");
    SetDrillSeed(2);
    MainWindow w(env);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    w.SetPracticeMode(true);

    // Roots of zone 1: the first ones right, then a miss.
    auto *roots = show<RootDrillPage>(w);
    roots->zones()->setCurrentIndex(1);
    for (int i = 0; i < 12; ++i)
        press(w, practice::RootCell::fromId(roots->currentItem()).key, 700);
    press(w, u'p');
    save(w, out, QStringLiteral("practice-roots.png"));

    // The first 100 characters: full codes where a simple one exists, then a miss.
    auto *chars = show<CharDrillPage>(w);
    chars->levels()->setCurrentIndex(3);
    for (int i = 0; i < 10; ++i) {
        const QString c = chars->currentItem();
        const QStringList codes =
            CodesShortestFirst(w.programData.files.charRecords[size_t(w.programData.lists.CodeOrderIndex(c))]);
        for (const QChar k : codes.last())
            press(w, k, 250);
        if (codes.last().size() < 4)
            QTest::keyClick(w.practicePanel, Qt::Key_Space);
    }
    press(w, u'x');
    QTest::keyClick(w.practicePanel, Qt::Key_Space);
    save(w, out, QStringLiteral("practice-characters.png"));

    show<ProgressPage>(w);
    save(w, out, QStringLiteral("practice-progress.png"));
    return 0;
}
