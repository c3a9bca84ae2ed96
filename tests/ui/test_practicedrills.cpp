// The drills in the practice window, over the compiled data: a right code
// moves on, a wrong one shows the character in the explanation view and
// lights its keys; the root drill lights the right key and says its verse;
// what was practised is there again after a restart and tints the progress
// view's keyboard.
#include "PracticeWindow.h"
#include "analysis/CharacterAnalysis.h"
#include "analysis/QueryReport.h"
#include "practice/DrillItems.h"
#include "ui/MainWindow.h"
#include "ui/practice/KeyLights.h"
#include "ui/practice/PracticeDrills.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace zu;

namespace {

MainWindow::Environment environment(const QTemporaryDir &dir) { return test::CompiledDataEnvironment(dir); }
template <typename Page> Page *page(PracticeWindow *w) { return test::DrillPageOf<Page>(w); }
template <typename Page> Page *show(PracticeWindow *w) { return test::ShowDrillPage<Page>(w); }

QStringList codesOf(MainWindow &w, const QString &c)
{
    return CodesShortestFirst(w.programData.files.charRecords[size_t(w.programData.lists.CodeOrderIndex(c))]);
}

void type(QWidget *target, const QString &keys)
{
    for (const QChar k : keys)
        QTest::keyClick(target, k == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (k.unicode() - u'a')), {}, 20);
}

} // namespace

class PracticeDrillsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetDrillSeed(5); }

    // The code line: the shown (shortest) code, then the other codes, shortest
    // first, in a quieter colour; nothing more for a character with one code.
    void otherCodesFollowTheShownOne()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        w.show();
        QString single;
        for (int i = 0; i < 6764 && single.isEmpty(); ++i)
            if (AllCodes(w.programData.files.charRecords[size_t(i)]).size() == 1)
                single = practice::CodeOrderChar(w.programData.lists, i);
        QVERIFY(!single.isEmpty());
        const QList<QStringList> cases = {{"天", "gd", "gdi"}, {"一", "g", "ggl ggll"}, {single, "", ""}};
        for (const QStringList &c : cases) {
            w.Text1->setText(c[0]);
            if (!c[1].isEmpty())
                QCOMPARE(w.Label8->text(), c[1]);
            QCOMPARE(w.otherCodes->text(), c[2]);
            QVERIFY(w.otherCodes->x() > w.Label8->geometry().right());
        }
        QVERIFY(w.otherCodes->palette().color(QPalette::WindowText)
                != w.Label8->palette().color(QPalette::WindowText));
    }

    void characterDrill()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PracticeWindow *pw = test::OpenPractice(w);
        auto *drill = show<CharDrillPage>(pw);
        drill->levels()->setCurrentIndex(3); // 常用字 1–100
        QCOMPARE(drill->levelChars().size(), 100);

        // The full code where a shorter one exists: right, and the line says so.
        const QString first = drill->currentItem();
        QVERIFY(drill->levelChars().contains(first));
        const QStringList codes = codesOf(w, first);
        type(pw->panel(), codes.last() + (codes.last().size() < 4 ? " " : ""));
        QVERIFY(drill->answerLine().contains(codes.join(' ')));
        QCOMPARE(drill->answerLine().contains("可简打 " + codes.first()), codes.size() > 1);
        QVERIFY(drill->currentItem() != first);
        KeyLights *lights = pw->explain()->keyLights();
        QVERIFY(!lights->isVisible());

        // A wrong code: the explanation view shows the character, its keys are lit.
        const QString second = drill->currentItem();
        type(pw->panel(), "zz ");
        const CharacterAnalysis a = AnalyseCharacter(w.programData, second);
        AnalysisControls &shown = pw->explain()->controls();
        QCOMPARE(pw->explain()->shownCharacter(), second);
        QCOMPARE(shown.code->text(), a.shownCode);
        QCOMPARE(shown.readings->text(), a.readings);
        QVERIFY(shown.lines[0]->isVisible());
        QVERIFY(lights->isVisible());
        QCOMPARE(lights->litKeys(), a.shownCode);
        QVERIFY(drill->answerLine().startsWith("✗"));
        // The main window's query box is left alone.
        QVERIFY(w.Text1->text() != second || w.Text1->text().isEmpty());

        // Escape with a half-typed code clears it; a second Escape skips (a miss).
        type(pw->panel(), "a");
        QTest::keyClick(pw->panel(), Qt::Key_Escape);
        QCOMPARE(drill->typed(), QString());
        QCOMPARE(drill->run()->sitting().items, 2);
        QTest::keyClick(pw->panel(), Qt::Key_Escape);
        QCOMPARE(drill->run()->sitting().items, 3);
        QCOMPARE(drill->run()->sitting().correct, 1);
    }

    void ownListSaysWhatWasLeftOut()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        w.show();
        PracticeWindow *pw = test::OpenPractice(w);
        auto *drill = show<CharDrillPage>(pw);
        drill->ownList()->setText("天地 abc 人");
        QTest::keyClick(drill->ownList(), Qt::Key_Return);
        QCOMPARE(drill->levelChars(), QStringList({"天", "地", "人"}));
        QVERIFY(pw->panel()->statusText().contains("3"));
        QVERIFY(drill->levelChars().contains(drill->currentItem()));
    }

    // Answers given faster than the disk takes them are all in the file once
    // the window has closed, before anything else is torn down.
    void burstOfAnswersThenClose()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        w.show();
        PracticeWindow *pw = test::OpenPractice(w);
        auto *drill = show<RootDrillPage>(pw);
        drill->zones()->setCurrentIndex(0); // all 25 keys
        for (int i = 0; i < 300; ++i)
            QTest::keyClick(pw->panel(), Qt::Key(Qt::Key_A + i % 25));
        QCOMPARE(drill->run()->sitting().items, 300);
        QVERIFY(w.close());
        // Read through a connection of the test's own, while the window exists.
        qint64 answers = -1, items = -1;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(dir.filePath("progress.sqlite"));
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            QVERIFY(q.exec("SELECT SUM(answers) FROM items WHERE drill = 'root'") && q.next());
            answers = q.value(0).toLongLong();
            QVERIFY(q.exec("SELECT items FROM sittings") && q.next());
            items = q.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase("raw");
        QCOMPARE(answers, 300);
        QCOMPARE(items, 300);
    }

    // The character drill's level is kept across a restart.
    void levelKept()
    {
        QTemporaryDir dir;
        {
            MainWindow w(environment(dir));
            auto *drill = show<CharDrillPage>(test::OpenPractice(w));
            drill->levels()->setCurrentIndex(5);
        }
        MainWindow again(environment(dir));
        auto *drill = show<CharDrillPage>(test::OpenPractice(again));
        QCOMPARE(drill->levels()->currentIndex(), 5);
    }

    // A sitting's accuracy with its count and one decimal: 319 of 320 is not 100%.
    void sittingFiguresAreExact_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one short") << 320 << 319 << "正确 319（99.7%）";
        QTest::newRow("all") << 8 << 8 << "正确 8（100.0%）";
        QTest::newRow("a third") << 3 << 1 << "正确 1（33.3%）";
    }
    void sittingFiguresAreExact()
    {
        QFETCH(int, items);
        QFETCH(int, correct);
        QFETCH(QString, shown);
        practice::Sitting s;
        s.items = items;
        s.correct = correct;
        s.units = items;
        s.durationMs = 60'000;
        QVERIFY2(SittingFigures(s, "字").contains(shown), qPrintable(SittingFigures(s, "字")));
    }

    void rootDrillAndProgressAfterRestart()
    {
        QTemporaryDir dir;
        QString missedKey;
        {
            MainWindow w(environment(dir));
            w.show();
            PracticeWindow *pw = test::OpenPractice(w);
            KeyLights *lights = pw->explain()->keyLights();
            auto *drill = show<RootDrillPage>(pw);
            drill->zones()->setCurrentIndex(1); // zone 1: G F D S A
            // Each key's main root comes first: 王 on G.
            QCOMPARE(drill->currentItem(), QString("g0"));
            QTest::keyClick(pw->panel(), Qt::Key_G);
            QVERIFY(lights->litKeys().isEmpty());
            // A wrong key: the right one lights up and its verse is shown.
            const QChar key = practice::RootCell::fromId(drill->currentItem()).key;
            missedKey = key;
            QTest::keyClick(pw->panel(), Qt::Key_P);
            QCOMPARE(lights->litKeys(), QString(key));
            QVERIFY(drill->feedback().contains(practice::KeyVerse(key)));
            // The miss line names the missed root and the key pressed.
            QVERIFY2(drill->feedback().contains(QStringLiteral("在 %1 键").arg(key.toUpper())) && drill->feedback().contains("你按了 P"),
                     qPrintable(drill->feedback()));
            // A few more, all right.
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(pw->panel(),
                                Qt::Key(Qt::Key_A + (practice::RootCell::fromId(drill->currentItem()).key.unicode() - u'a')));
            QCOMPARE(drill->run()->sitting().items, 8);
        }
        // Reopened: the practice window open again, the answers kept and drawn.
        MainWindow again(environment(dir));
        again.show();
        QVERIFY(again.practiceWindow && again.practiceWindow->isVisible());
        PracticeWindow *pw = again.practiceWindow;
        KeyLights *lights = pw->explain()->keyLights();
        show<ProgressPage>(pw);
        const QHash<QChar, QColor> tints = lights->tints();
        QVERIFY(tints.contains('g'));
        QVERIFY(!tints.contains('p')); // untouched keys stay plain
        QVERIFY(tints.value(missedKey[0]).hueF() < tints.value('g').hueF() || missedKey == "g");
        QVERIFY(lights->isVisible());
        auto *progress = page<ProgressPage>(pw);
        QVERIFY(progress->summary().contains("字根 1横区：")); // counts per level
        QVERIFY(progress->summary().contains("上次"));
        // Leaving the progress view takes the tints away.
        show<RootDrillPage>(pw);
        QVERIFY(lights->tints().isEmpty());
    }
};

QTEST_MAIN(PracticeDrillsTest)
#include "test_practicedrills.moc"
