// The stroke-order player opened from the main window's component strip: a
// double-click or the strip's context menu shows the query box's character
// written out in a window of its own; a missing or damaged strokes.dat is
// named there as the data files are.
#include "PracticeWindow.h"
#include "WindowFixture.h"
#include "data/StrokeFile.h"
#include "ui/practice/ExplainView.h"
#include "ui/practice/PracticeWindow.h"
#include "ui/writing/WritingPlayerWidget.h"
#include "ui/writing/WritingPlayerWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zu;

class WritingPlayerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void doubleClickOnTheStripWritesTheCharacter()
    {
        QTemporaryDir dir;
        MainWindow w(test::CompiledDataEnvironment(dir));
        w.show();
        const QRect stripBefore = w.Picture4->geometry();
        w.Text1->setText(QStringLiteral("国"));
        QVERIFY(!w.writingWindow);
        QTest::mouseDClick(w.Picture4, Qt::LeftButton);
        QVERIFY(w.writingWindow);
        QVERIFY(w.writingWindow->isVisible());
        QVERIFY(w.writingWindow->windowTitle().contains(QStringLiteral("国")));
        const WritingPlayer *player = w.writingWindow->player()->player();
        QVERIFY(player);
        QVERIFY(player->isPlaying());
        QCOMPARE(player->plan().glyph.character, U'国');
        QCOMPARE(player->plan().glyph.roots.size(), 3);
        // The main window's layout stays as it was.
        QCOMPARE(w.Picture4->geometry(), stripBefore);

        // The context menu's entry shows the new character in the same window.
        QCOMPARE(w.Picture4->actions().size(), 1);
        WritingPlayerWindow *first = w.writingWindow;
        w.Text1->setText(QStringLiteral("这"));
        w.Picture4->actions().first()->trigger();
        QCOMPARE(w.writingWindow.data(), first);
        QCOMPARE(w.writingWindow->player()->player()->plan().glyph.character, U'这');
    }

    // In the practice window, the character explained (a miss, a lesson's
    // example) is written out from its button; not while the split drill
    // still hides roots, which the player would give away.
    void practiceWindowWritesTheExplainedCharacter()
    {
        QTemporaryDir dir;
        MainWindow w(test::CompiledDataEnvironment(dir));
        w.show();
        PracticeWindow *pw = test::OpenPractice(w);
        ExplainView *view = pw->explain();
        view->showCharacter(QStringLiteral("国"), 1); // one root of three shown
        QVERIFY(!view->writeButton()->isVisible());
        view->writeOut();
        QVERIFY(!view->writingWindow());

        view->showCharacter(QStringLiteral("国"));
        QVERIFY(view->writeButton()->isVisible());
        QTest::mouseClick(view->writeButton(), Qt::LeftButton);
        QVERIFY(view->writingWindow() && view->writingWindow()->isVisible());
        const WritingPlayer *player = view->writingWindow()->player()->player();
        QVERIFY(player);
        QCOMPARE(player->plan().glyph.character, U'国');
        QCOMPARE(player->plan().glyph.roots.size(), 3);
    }

    void missingOrDamagedStrokesAreNamed()
    {
        test::WindowFixture fixture;
        MainWindow::Environment env;
        env.strings = StringTables::fromDirectory(fixture.path(QStringLiteral("strings")));
        env.appDir = fixture.appDir();
        env.settingsFile = fixture.settingsFile();
        env.progressFile = fixture.path(QStringLiteral("progress.sqlite"));
        MainWindow w(env);
        w.Text1->setText(QStringLiteral("中"));
        w.OpenWritingPlayer();
        QVERIFY(!w.writingWindow->player()->player());
        QCOMPARE(w.writingWindow->player()->noteText(), QStringLiteral("缺少数据文件：strokes.dat"));

        fixture.writeText(QStringLiteral("app/strokes.dat"), "ZUST not a stroke file");
        w.strokeFile.reset(); // read again, as a new start would
        w.OpenWritingPlayer();
        QCOMPARE(w.writingWindow->player()->noteText(), QStringLiteral("数据文件已损坏：strokes.dat"));
    }
};

QTEST_MAIN(WritingPlayerWindowTest)
#include "test_writingplayer.moc"
