// Type-along in the window, over the compiled data: a pasted text typed
// through in Wubi with phrases and one wrong character, the figures shown, the
// wrong character analysed, and the sitting in the progress plot after a restart.
#include "PracticeWindow.h"
#include "ui/MainWindow.h"
#include "ui/practice/PracticeDrills.h"
#include "ui/practice/SittingPlot.h"
#include "ui/practice/TypeAlongPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zu;

namespace {

MainWindow::Environment environment(const QTemporaryDir &dir) { return test::CompiledDataEnvironment(dir); }
template <typename Page> Page *show(MainWindow &w) { return test::ShowDrillPage<Page>(test::OpenPractice(w)); }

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
            TypeAlongPage *page = show<TypeAlongPage>(w);
            PracticePanel *panel = w.practiceWindow->panel();
            QVERIFY(page);
            QVERIFY(page->hintButton->toolTip().contains(QStringLiteral("F3")));
            QVERIFY(page->candidatesLabel->toolTip().contains(QStringLiteral("万能键")));
            qint64 now = 1000;
            page->clock = [&now] { return now; };
            QVERIFY(page->setPracticeText(QStringLiteral("中国人民，我们天下。"), QStringLiteral("粘贴的文字")));
            QVERIFY(panel->statusText().contains(QStringLiteral("跳过 2 个")));

            // The hint key names the next word's code.
            QTest::keyClick(panel, TypeAlongPage::kHintKey);
            QCOMPARE(page->hintLabel->text(), QStringLiteral("中国人民 = klwn")); // the longest phrase

            // 中国 by Space, 人民 and 我们 commit themselves (one candidate on
            // four letters), 地 for 天 is wrong, 下 by Space: 18 keys.
            const QString keys = QStringLiteral("khlg wwnatrwuf gh ");
            for (QChar k : keys) {
                QTest::keyClick(panel, k == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (k.unicode() - u'a')));
                if (k == u'k') // the candidates while typing
                    QVERIFY(page->candidatesLabel->text().contains(QStringLiteral("1.中")));
                now += 250;
            }
            QVERIFY(page->sitting().finished());
            QCOMPARE(page->sitting().typed(), QStringLiteral("中国人民我们地下"));
            QVERIFY(page->sitting().isWrong(6));
            // The wrong place analysed.
            QCOMPARE(w.practiceWindow->explain()->shownCharacter(), QStringLiteral("天"));
            QCOMPARE(w.practiceWindow->explain()->controls().code->text(), QStringLiteral("gd"));

            const TypingFigures f = page->figures();
            QCOMPARE(f.typed, 8);
            QCOMPARE(f.wrong, 1);
            QCOMPARE(f.keys, 18);
            QCOMPARE(f.elapsedMs, 17 * 250);
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("正确率 87.5%")));
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("速度 113 字/分")));
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("码长 2.25")));
            QVERIFY(page->lineLabel->text().contains(QStringLiteral("underline\">天")));
            w.practiceWindow->close();
        }
        // After a restart the sitting is in the progress view's plot.
        MainWindow w(environment(dir));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ProgressPage *progress = show<ProgressPage>(w);
        QVERIFY(progress);
        const QList<practice::Sitting> plotted = progress->plot()->sittings();
        QCOMPARE(plotted.size(), 1);
        QCOMPARE(plotted[0].units, 8);
        QCOMPARE(plotted[0].correct, 7);
        QCOMPARE(plotted[0].keys, 18);
        QCOMPARE(plotted[0].durationMs, 17 * 250);
    }

    // A file that is neither UTF-8 nor GBK loads nothing and says so.
    void unreadableFileKeepsTheText()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        TypeAlongPage *page = show<TypeAlongPage>(w);
        PracticePanel *panel = w.practiceWindow->panel();
        QVERIFY(page->setPracticeText(QStringLiteral("中国"), QStringLiteral("粘贴的文字")));
        QFile f(dir.filePath("bad.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xD6\xD0\xFF\xFE\x80\x81");
        f.close();
        QVERIFY(!page->openFile(f.fileName()));
        QVERIFY(panel->statusText().contains(QStringLiteral("既不是 UTF-8 也不是 GBK")));
        QCOMPARE(page->sitting().target(), QStringLiteral("中国"));
    }
};

QTEST_MAIN(TypeAlongWindowTest)
#include "test_typealongwindow.moc"
