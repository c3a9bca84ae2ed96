// The course in the practice window, over the compiled data: a new learner
// passes the keyboard lesson and the roots of zone 1 and sees each next
// lesson unlock; a miss in the character lessons is explained below with
// every root's line ending at its own key; after a restart the window opens
// at the same lesson with the states and figures kept.
#include "PracticeWindow.h"
#include "analysis/KeyPositions.h"
#include "analysis/QueryReport.h"
#include "ui/Twips.h"
#include "ui/practice/CoursePage.h"
#include "ui/practice/LessonPage.h"
#include "ui/practice/PracticeDrills.h"
#include "ui/practice/SplitDrillPage.h"

#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace zu;
using practice::LessonState;

namespace {

int lessonIndex(CoursePage *course, const QString &id)
{
    for (int i = 0; i < course->lessons().size(); ++i)
        if (course->lessons()[i].id == id)
            return i;
    return -1;
}

LessonPage *start(PracticeWindow *pw, const QString &id)
{
    CoursePage *course = pw->course();
    pw->panel()->showDrill(course);
    course->selectLesson(lessonIndex(course, id));
    course->startLesson();
    return course->lessonPage();
}

QString shortestCode(MainWindow &w, const QString &c)
{
    return CodesShortestFirst(w.programData.files.charRecords[size_t(w.programData.lists.CodeOrderIndex(c))]).first();
}

// Right answers as fast as keys go (well under the targets) until passed.
void pass(MainWindow &w, LessonPage *page)
{
    for (int i = 0; i < 500 && !page->run()->passed(); ++i) {
        const QString item = page->currentItem();
        const QChar key = page->lesson().kind == practice::LessonKind::Roots ? practice::RootCell::fromId(item).key
                                                                            : item.front();
        QTest::keyClick(w.practiceWindow->panel(), Qt::Key(Qt::Key_A + (key.unicode() - u'a')));
    }
}

QList<LessonState> states(CoursePage *course, int n)
{
    QList<LessonState> out;
    for (int i = 0; i < n; ++i)
        out << course->status().value(i).state;
    return out;
}

} // namespace

class CourseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetDrillSeed(9); }

    void followTheCourseAndComeBack()
    {
        QTemporaryDir dir;
        {
            MainWindow w(test::CompiledDataEnvironment(dir));
            w.show();
            PracticeWindow *pw = test::OpenPractice(w);
            CoursePage *course = test::ShowDrillPage<CoursePage>(pw);
            QVERIFY(course->lessons().size() > 30);
            QCOMPARE(states(course, 3), (QList<LessonState>{LessonState::Open, LessonState::Locked, LessonState::Locked}));

            LessonPage *keys = start(pw, "keys");
            QCOMPARE(keys->lesson().items.size(), 25);
            pass(w, keys);
            QVERIFY(keys->run()->passed());
            pw->panel()->showDrill(course);
            QCOMPARE(states(course, 3), (QList<LessonState>{LessonState::Passed, LessonState::Open, LessonState::Locked}));

            pass(w, start(pw, "roots-1"));
            pw->panel()->showDrill(course);
            QCOMPARE(states(course, 3), (QList<LessonState>{LessonState::Passed, LessonState::Passed, LessonState::Open}));

            // The first 100 characters, opened directly though still locked:
            // a right answer, then a miss.
            LessonPage *common = start(pw, "common-1");
            QCOMPARE(common->lesson().items.size(), 100);
            const QString first = common->currentItem();
            for (const QChar k : shortestCode(w, first) + (shortestCode(w, first).size() < 4 ? " " : ""))
                QTest::keyClick(pw->panel(), k == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (k.unicode() - u'a')));
            QVERIFY(common->result().startsWith("✓"));
            const QString missed = common->currentItem();
            QTest::keyClick(pw->panel(), Qt::Key_Z);
            QTest::keyClick(pw->panel(), Qt::Key_Space);
            QVERIFY(common->result().startsWith("✗"));
            QCOMPARE(pw->explain()->shownCharacter(), missed);
            QVERIFY(common->explanation().contains(missed + " = "));
            QVERIFY(common->explanation().contains("全码"));
            w.close();
        }
        // Reopened: the practice window at the same lesson, states and figures kept.
        MainWindow again(test::CompiledDataEnvironment(dir));
        again.show();
        PracticeWindow *pw = again.practiceWindow;
        QVERIFY(pw && pw->isVisible());
        CoursePage *course = test::ShowDrillPage<CoursePage>(pw);
        QCOMPARE(course->currentLesson(), lessonIndex(course, "common-1"));
        QCOMPARE(states(course, 3), (QList<LessonState>{LessonState::Passed, LessonState::Passed, LessonState::Open}));
        QCOMPARE(course->status().value(0).mastery, 1.0);
        auto *progress = test::ShowDrillPage<ProgressPage>(pw);
        QCOMPARE(progress->lessonTable()->rowCount(), 100);
        // The two answered items come first (weakest first), with their figures.
        QCOMPARE(progress->lessonTable()->item(0, 1)->text(), QString("1"));
        QVERIFY(progress->lessonTable()->item(0, 3)->text().startsWith("0.0%"));
        QVERIFY(progress->lessonTable()->item(1, 3)->text().startsWith("100.0%"));
        QCOMPARE(progress->keyTable()->rowCount(), 25);
    }

    // The split drill: each root typed adds its line below; a wrong key is
    // marked and waits; the code stays hidden until the split is done.
    void splitDrillOneKeyAtATime()
    {
        QTemporaryDir dir;
        MainWindow w(test::CompiledDataEnvironment(dir));
        w.show();
        PracticeWindow *pw = test::OpenPractice(w);
        auto *drill = test::ShowDrillPage<SplitDrillPage>(pw);
        const QString c = drill->currentItem();
        QVERIFY(!c.isEmpty());
        const QList<practice::SplitStep> steps = drill->entry().steps();
        QVERIFY(steps.size() >= 3);
        const AnalysisControls &shown = pw->explain()->controls();
        auto press = [&](QChar key) { QTest::keyClick(pw->panel(), Qt::Key(Qt::Key_A + (key.unicode() - u'a'))); };
        QVERIFY(!shown.lines[0]->isVisibleTo(pw));
        QVERIFY(shown.code->text().isEmpty());
        press(steps[0].key);
        QVERIFY(shown.lines[0]->isVisibleTo(pw));
        QVERIFY(!shown.lines[1]->isVisibleTo(pw));
        QVERIFY(shown.code->text().isEmpty());
        const QChar wrong = steps[1].key == u'x' ? u'y' : u'x';
        press(wrong);
        QCOMPARE(drill->entry().done(), 1);
        QCOMPARE(pw->explain()->keyLights()->litKeys(), QString(steps[1].key));
        for (int i = 1; i < steps.size(); ++i)
            press(steps[i].key);
        QVERIFY(drill->currentItem() != c || drill->run()->sitting().items == 1);
        QCOMPARE(drill->run()->sitting().items, 1);
        QCOMPARE(drill->run()->sitting().correct, 0); // one wrong key
        QCOMPARE(pw->explain()->shownCharacter(), c); // the finished split stays below
        QVERIFY(!shown.code->text().isEmpty());
    }

    // Target times set in the settings replace the defaults; nonsense keeps them.
    void targetTimesFromSettings()
    {
        QTemporaryDir dir;
        {
            QSettings ini(dir.filePath("settings.ini"), QSettings::IniFormat);
            ini.setValue("wbdict/Practicetargetroot", "2000");
            ini.setValue("wbdict/Practicetargetchar", "-5");
        }
        MainWindow w(test::CompiledDataEnvironment(dir));
        CoursePage *course = test::ShowDrillPage<CoursePage>(test::OpenPractice(w));
        QCOMPARE(course->lessons()[lessonIndex(course, "roots-1")].targetMs, qint64(2000));
        QCOMPARE(course->lessons()[lessonIndex(course, "common-1")].targetMs, qint64(2500));
        QCOMPARE(course->lessons()[lessonIndex(course, "keys")].targetMs, qint64(1200));
    }

    // A miss on a one-letter simple code: each root's line ends at its own key.
    void missJoinsEachRootToItsKey()
    {
        QTemporaryDir dir;
        MainWindow w(test::CompiledDataEnvironment(dir));
        w.show();
        PracticeWindow *pw = test::OpenPractice(w);
        pw->explain()->showCharacter(QStringLiteral("有"));
        const AnalysisControls &c = pw->explain()->controls();
        const QPoint origin = ExplainView::kOrigin;
        const struct { int mark; const char *key; } ends[] = {{0, "d"}, {1, "e"}};
        for (const auto &e : ends) {
            QVERIFY(c.lines[e.mark]->isVisibleTo(pw));
            const QPoint end = KeyLineEnd(QString::fromLatin1(e.key)) - origin;
            QCOMPARE(c.lines[e.mark]->line().p2(), QPointF(pxF(end.x()), pxF(end.y())));
        }
        QVERIFY(!c.lines[2]->isVisibleTo(pw));
    }
};

QTEST_MAIN(CourseWindowTest)
#include "test_course.moc"
