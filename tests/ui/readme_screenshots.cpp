// Not a test: drives the window over the compiled data and saves the README's
// pictures of it: two analyses in the teaching edition, the typing edition with
// a pad, the practice window's course (the map after the first lessons, a miss
// explained, the progress view), each drill and the progress view.
//
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/readme_screenshots docs/screenshots
//   QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2560x1800x24" build/tests/ui/readme_screenshots docs/screenshots
// On a screen scaled 2x only the course's pictures are made, named "…-2x.png".
#include "PracticeWindow.h"
#include "analysis/QueryReport.h"
#include "practice/DrillItems.h"
#include "ui/MainWindow.h"
#include "typing/Punctuation.h"
#include "ui/practice/CoursePage.h"
#include "ui/practice/LessonPage.h"
#include "ui/practice/PracticeDrills.h"
#include "ui/practice/TypeAlongPage.h"
#include "ui/writing/WritingPlayerWidget.h"
#include "ui/writing/WritingPlayerWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zu;

namespace {

template <typename Page> Page *show(MainWindow &w) { return test::ShowDrillPage<Page>(w.practiceWindow); }

// Keys at a learner's pace, so that the sitting's speed is a real one.
void press(MainWindow &w, QChar letter, int delayMs = 0)
{
    QTest::keyClick(w.practiceWindow->panel(), Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), {}, delayMs);
}

void pressKey(MainWindow &w, Qt::Key key, int delayMs = 0)
{
    QTest::keyClick(w.practiceWindow->panel(), key, {}, delayMs);
}

// Types the text of the type-along page from its position on, word by word as
// the hint gives them, `words` words at delayMs a key.
void typeAlong(MainWindow &w, TypeAlongPage *page, int words, int delayMs)
{
    for (int n = 0; n < words && !page->sitting().finished(); ++n) {
        const QChar mark = punctuationKey(page->sitting().target()[page->sitting().position()]);
        if (!mark.isNull()) {
            QTest::keyClick(w.practiceWindow->panel(), mark.toLatin1(), {}, delayMs);
            continue;
        }
        const WordHint h = HintAt(page->phrases(), page->sitting().target(), page->sitting().position());
        for (const QChar k : h.code)
            press(w, k, delayMs);
        if (!page->engine().code().isEmpty())
            pressKey(w, h.place > 1 ? Qt::Key(Qt::Key_0 + h.place) : Qt::Key_Space, delayMs);
    }
}

void save(QWidget &w, const QString &dir, const QString &name)
{
    QTest::qWait(150);
    w.grab().save(dir + '/' + name);
}

// Answers the lesson page's items right, at a quick pace, until it is passed.
void passLesson(MainWindow &w, LessonPage *page)
{
    for (int i = 0; i < 400 && !page->run()->passed(); ++i) {
        const QString item = page->currentItem();
        const practice::Lesson &lesson = page->lesson();
        if (lesson.kind == practice::LessonKind::Roots)
            press(w, practice::RootCell::fromId(item).key, 30);
        else if (lesson.kind == practice::LessonKind::Keys)
            press(w, item.front(), 30);
        else {
            const QStringList codes = CodesShortestFirst(
                w.programData.files.charRecords[size_t(w.programData.lists.CodeOrderIndex(item))]);
            for (const QChar k : codes.first())
                press(w, k, 30);
            if (codes.first().size() < 4)
                pressKey(w, Qt::Key_Space);
        }
    }
}

// Chooses a lesson on the course map by its id and starts it.
LessonPage *startLesson(MainWindow &w, const QString &id)
{
    CoursePage *course = w.practiceWindow->course();
    w.practiceWindow->panel()->showDrill(course);
    for (int i = 0; i < course->lessons().size(); ++i)
        if (course->lessons()[i].id == id)
            course->selectLesson(i);
    course->startLesson();
    return course->lessonPage();
}

// The course as a new learner follows it: the keyboard and the roots of zone
// 1 passed (the map shows the next lesson open), then the one-letter simple
// codes with a miss explained, and the progress view of that lesson.
void courseShots(MainWindow &w, const QString &out, const QString &suffix)
{
    PracticeWindow *pw = test::OpenPractice(w);
    passLesson(w, startLesson(w, QStringLiteral("keys")));
    // Roots of zone 1: recall, the keyboard's roots covered.
    LessonPage *roots = startLesson(w, QStringLiteral("roots-1"));
    for (int i = 0; i < 5; ++i)
        press(w, practice::RootCell::fromId(roots->currentItem()).key, 500);
    save(*pw, out, QStringLiteral("course-roots%1.png").arg(suffix));
    passLesson(w, roots);
    CoursePage *course = pw->course();
    pw->panel()->showDrill(course);
    course->selectLesson(2);
    save(*pw, out, QStringLiteral("course-map%1.png").arg(suffix));

    LessonPage *simple = startLesson(w, QStringLiteral("simple-1"));
    // Right answers at a learner's pace until 有 comes.
    for (int i = 0; i < 300 && simple->currentItem() != QStringLiteral("有"); ++i) {
        const QString c = simple->currentItem();
        press(w, CodesShortestFirst(w.programData.files.charRecords[size_t(w.programData.lists.CodeOrderIndex(c))])
                     .first()
                     .front(),
              i < 8 ? 400 : 0);
        pressKey(w, Qt::Key_Space);
    }
    // A miss: the full split below, each root with its own key.
    press(w, u'd', 900);
    pressKey(w, Qt::Key_Space);
    save(*pw, out, QStringLiteral("course-miss%1.png").arg(suffix));

    // The progress view on the lesson's items, weakest first.
    auto *progress = show<ProgressPage>(w);
    if (auto *tabs = progress->findChild<QTabWidget *>())
        tabs->setCurrentIndex(1);
    save(*pw, out, QStringLiteral("course-progress%1.png").arg(suffix));
    if (auto *tabs = progress->findChild<QTabWidget *>())
        tabs->setCurrentIndex(0);
}

// Finds c by its toneless pinyin, with the finder's keys, and picks it.
void findByPinyin(MainWindow &w, const QString &pinyin, const QString &c)
{
    w.setFocus();
    for (const QChar k : pinyin)
        QTest::keyClick(&w, Qt::Key(Qt::Key_A + (k.unicode() - u'a')));
    for (int k = 1; k < int(w.Label4.size()); ++k)
        if (w.Label4[k] && w.Label4[k]->isVisible() && w.Label4[k]->text() == c) {
            w.Label4_Click(k);
            return;
        }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir dir;
    const MainWindow::Environment env = test::CompiledDataEnvironment(dir);
    SetDrillSeed(2);
    MainWindow w(env);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    if (w.devicePixelRatioF() > 1.4) {
        courseShots(w, out, QStringLiteral("-2x"));
        return 0;
    }
    // The teaching edition: the query box analyses 国, then 镕 (four roots).
    w.Text1->setText(QStringLiteral("国"));
    save(w, out, QStringLiteral("analysis-guo.png"));
    // A double-click on the strip writes 国 out: stopped at its closing stroke.
    QTest::mouseDClick(w.Picture4, Qt::LeftButton);
    w.writingWindow->player()->togglePlaying();
    for (int i = 0; i < 8; ++i)
        w.writingWindow->player()->stepForward();
    QTest::qWait(150);
    w.writingWindow->grab().save(out + QStringLiteral("/writing-guo-window.png"));
    w.writingWindow->close();
    w.Text1->setText(QStringLiteral("镕"));
    save(w, out, QStringLiteral("analysis-rong.png"));
    // Beyond GB 2312: the traditional 國 split, and 犇, coded but not drawn by
    // the glyph package.
    w.Text1->setText(QStringLiteral("國"));
    save(w, out, QStringLiteral("analysis-guo-traditional.png"));
    w.Text1->setText(QStringLiteral("犇"));
    save(w, out, QStringLiteral("analysis-ben.png"));

    // The typing edition: 中 and 国 found by their pinyin and picked into the pad.
    w.Option1[1]->click();
    w.Label2_Click(1);
    findByPinyin(w, QStringLiteral("zhong"), QStringLiteral("中"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&w, Qt::Key_Backspace);
    findByPinyin(w, QStringLiteral("guo"), QStringLiteral("国"));
    save(w, out, QStringLiteral("typing-zhongguo.png"));
    w.Option1[0]->click();
    w.Label2_Click(0);

    courseShots(w, out, QString());

    // Roots of zone 1: the first ones right, then a miss.
    auto *roots = show<RootDrillPage>(w);
    roots->zones()->setCurrentIndex(1);
    for (int i = 0; i < 12; ++i)
        press(w, practice::RootCell::fromId(roots->currentItem()).key, 700);
    press(w, u'p');
    save(*w.practiceWindow, out, QStringLiteral("practice-roots.png"));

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
            pressKey(w, Qt::Key_Space);
    }
    press(w, u'x');
    pressKey(w, Qt::Key_Space);
    save(*w.practiceWindow, out, QStringLiteral("practice-characters.png"));

    // Type-along: three short sittings at a growing pace, then a Tang poem
    // under way with a wrong character and the hint shown.
    auto *along = show<TypeAlongPage>(w);
    along->goalBox->setValue(60);
    const QStringList texts = {QStringLiteral("我们的国家，人民的力量。"), QStringLiteral("中国人民在学习五笔字型。"),
                               QStringLiteral("今天我们一起打字，明天会更快。")};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        along->setPracticeText(texts[i], QStringLiteral("粘贴的文字"));
        typeAlong(w, along, 100, 400 - 100 * int(i));
    }
    along->chooseText(along->catalogue().entries(QStringLiteral("唐诗")).value(20).id);
    typeAlong(w, along, 6, 150);
    press(w, u'f', 150);
    pressKey(w, Qt::Key_Space);
    typeAlong(w, along, 1, 150);
    pressKey(w, TypeAlongPage::kHintKey);
    press(w, u'g', 150);
    save(*w.practiceWindow, out, QStringLiteral("practice-typealong.png"));

    show<ProgressPage>(w);
    save(*w.practiceWindow, out, QStringLiteral("practice-progress.png"));
    return 0;
}
