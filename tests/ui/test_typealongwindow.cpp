// Type-along in the window, over the compiled data: a pasted text typed
// through in Wubi with phrases and one wrong character, the figures shown, the
// wrong character analysed, and the sitting in the progress plot after a restart.
#include "PracticeWindow.h"
#include "practice/ProgressStore.h"
#include "ui/MainWindow.h"
#include "ui/PracticeDrills.h"
#include "ui/SittingPlot.h"
#include "ui/TypeAlongPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace zu;

namespace {

MainWindow::Environment environment(const QTemporaryDir &dir) { return test::CompiledDataEnvironment(dir); }
template <typename Page> Page *show(MainWindow &w) { return test::ShowDrillPage<Page>(w); }

} // namespace

class TypeAlongWindowTest : public QObject {
    Q_OBJECT

private slots:
    void typeATextThrough()
    {
        QTemporaryDir dir;
        {
            MainWindow w(environment(dir));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.SetPracticeMode(true);
            TypeAlongPage *page = show<TypeAlongPage>(w);
            QVERIFY(page);
            QVERIFY(page->hintButton->toolTip().contains(QStringLiteral("F3")));
            QVERIFY(page->candidatesLabel->toolTip().contains(QStringLiteral("万能键")));
            qint64 now = 1000;
            page->clock = [&now] { return now; };
            QVERIFY(page->setPracticeText(QStringLiteral("中国人民，我们天下。"), QStringLiteral("粘贴的文字")));
            QVERIFY(w.practicePanel->statusText().contains(QStringLiteral("跳过 2 个")));

            // The hint key names the next word's code.
            QTest::keyClick(w.practicePanel, TypeAlongPage::kHintKey);
            QCOMPARE(page->hintLabel->text(), QStringLiteral("中国人民 = klwn")); // the longest phrase

            // 中国 by Space, 人民 and 我们 commit themselves (one candidate on
            // four letters), 地 for 天 is wrong, 下 by Space: 18 keys.
            const QString keys = QStringLiteral("khlg wwnatrwuf gh ");
            for (QChar k : keys) {
                QTest::keyClick(w.practicePanel, k == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (k.unicode() - u'a')));
                if (k == u'k') // the candidates while typing
                    QVERIFY(page->candidatesLabel->text().contains(QStringLiteral("1.中")));
                now += 250;
            }
            QVERIFY(page->sitting().finished());
            QCOMPARE(page->sitting().typed(), QStringLiteral("中国人民我们地下"));
            QVERIFY(page->sitting().isWrong(6));
            QCOMPARE(w.Text1->text(), QStringLiteral("天")); // the wrong place analysed
            QCOMPARE(w.Label8->text(), QStringLiteral("gd"));

            const TypingFigures f = page->figures();
            QCOMPARE(f.typed, 8);
            QCOMPARE(f.wrong, 1);
            QCOMPARE(f.keys, 18);
            QCOMPARE(f.elapsedMs, 17 * 250);
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("正确率 87.5%")));
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("速度 113 字/分")));
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("码长 2.25")));
            QVERIFY(page->lineLabel->text().contains(QStringLiteral("underline\">天")));
            w.SetPracticeMode(false);
        }
        // After a restart the sitting is in the progress view's plot.
        MainWindow w(environment(dir));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SetPracticeMode(true);
        ProgressPage *progress = show<ProgressPage>(w);
        QVERIFY(progress);
        const QList<practice::Sitting> plotted = progress->plot()->sittings();
        QCOMPARE(plotted.size(), 1);
        QCOMPARE(plotted[0].units, 8);
        QCOMPARE(plotted[0].correct, 7);
        QCOMPARE(plotted[0].keys, 18);
        QCOMPARE(plotted[0].durationMs, 17 * 250);
    }

    // The progress file locked by another program when a text is finished:
    // the page does not claim the sitting stored, but says why; once the lock
    // is gone the waiting sitting is written.
    void finishedWhileTheFileIsLocked()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        w.SetPracticeMode(true);
        TypeAlongPage *page = show<TypeAlongPage>(w);
        QVERIFY(w.progressStore && !w.progressStore->inMemory());
        QVERIFY(page->setPracticeText(QStringLiteral("中国中国"), QStringLiteral("粘贴的文字")));
        QTest::keyClicks(w.practicePanel, QStringLiteral("khlg "));
        QVERIFY(w.progressStore->flush());
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            locker.setDatabaseName(dir.filePath("progress.sqlite"));
            QVERIFY(locker.open());
            QVERIFY(QSqlQuery(locker).exec("BEGIN EXCLUSIVE"));
            QVERIFY(QSqlQuery(locker).exec("INSERT INTO items (drill, item) VALUES ('x', 'y')"));
            QTest::keyClicks(w.practicePanel, QStringLiteral("khlg "));
            QVERIFY(page->sitting().finished());
            const QString status = w.practicePanel->statusText();
            QVERIFY2(status.startsWith(QStringLiteral("打完了，但")), qPrintable(status));
            QVERIFY(!status.contains(QStringLiteral("已记入")));
            QVERIFY(QSqlQuery(locker).exec("ROLLBACK"));
            locker.close();
        }
        QSqlDatabase::removeDatabase("locker");
        QTRY_VERIFY_WITH_TIMEOUT(w.progressStore->flush(), 10000);
        const QList<practice::Sitting> stored = w.progressStore->sittings(TypeAlongPage::kDrill);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].units, 4);
    }

    // A file that is neither UTF-8 nor GBK loads nothing and says so.
    void unreadableFileKeepsTheText()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        w.SetPracticeMode(true);
        TypeAlongPage *page = show<TypeAlongPage>(w);
        QVERIFY(page->setPracticeText(QStringLiteral("中国"), QStringLiteral("粘贴的文字")));
        QFile f(dir.filePath("bad.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xD6\xD0\xFF\xFE\x80\x81");
        f.close();
        QVERIFY(!page->openFile(f.fileName()));
        QVERIFY(w.practicePanel->statusText().contains(QStringLiteral("既不是 UTF-8 也不是 GBK")));
        QCOMPARE(page->sitting().target(), QStringLiteral("中国"));
    }
};

QTEST_MAIN(TypeAlongWindowTest)
#include "test_typealongwindow.moc"
