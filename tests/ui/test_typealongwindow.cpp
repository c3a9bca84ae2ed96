// Type-along in the window, over the compiled data: a pasted text typed
// through in Wubi with phrases and one wrong character, the figures shown, the
// wrong character analysed, and the sitting in the progress plot after a restart.
#include "PracticeWindow.h"
#include "practice/ProgressStore.h"
#include "ui/MainWindow.h"
#include "ui/practice/PracticeDrills.h"
#include "ui/practice/SittingPlot.h"
#include "ui/practice/TypeAlongPage.h"
#include "typing/Punctuation.h"

#include <QComboBox>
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
template <typename Page> Page *show(MainWindow &w) { return test::ShowDrillPage<Page>(test::OpenPractice(w)); }

// The window shown in practice mode on its type-along page, whose clock reads
// now; nullptr when the window could not be shown.
TypeAlongPage *openTypeAlong(MainWindow &w, qint64 &now)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return nullptr;
    test::OpenPractice(w);
    TypeAlongPage *page = show<TypeAlongPage>(w);
    page->clock = [&now] { return now; };
    return page;
}

// Types keys into the practice panel, a quarter of a second apart.
void typeKeys(MainWindow &w, const QString &keys, qint64 &now, const std::function<void(QChar)> &after = {})
{
    for (QChar k : keys) {
        if (k == u' ')
            QTest::keyClick(w.practiceWindow->panel(), Qt::Key_Space);
        else if (k >= u'a' && k <= u'z')
            QTest::keyClick(w.practiceWindow->panel(), Qt::Key(Qt::Key_A + (k.unicode() - u'a')));
        else
            QTest::keyClick(w.practiceWindow->panel(), k.toLatin1());
        if (after)
            after(k);
        now += 250;
    }
}

// Types text character by character as a learner would: each character by its
// shortest code (Space when shorter than four letters, a digit when it is not
// the first candidate), each mark by its key.
void typeText(MainWindow &w, TypeAlongPage *page, const QString &text, qint64 &now)
{
    for (QChar c : text) {
        const QChar key = punctuationKey(c);
        if (!key.isNull()) {
            typeKeys(w, QString(key), now);
            continue;
        }
        const WordHint h = HintAt(page->phrases(), QString(c), 0);
        QVERIFY2(!h.code.isEmpty(), qPrintable(QString(c)));
        QVERIFY(h.place <= 9);
        QString keys = h.code;
        if (h.place > 1)
            keys += QString::number(h.place);
        else if (h.code.size() < 4 || page->phrases().lookupCode(h.code).end - page->phrases().lookupCode(h.code).begin > 1)
            keys += u' ';
        typeKeys(w, keys, now);
    }
}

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
            QVERIFY(page->setPracticeText(QStringLiteral("中国人民，我们天下。#"), QStringLiteral("粘贴的文字")));
            QVERIFY(w.practiceWindow->panel()->statusText().contains(QStringLiteral("跳过 1 个"))); // the #, not the marks

            // The hint key names the next word's code.
            QTest::keyClick(panel, TypeAlongPage::kHintKey);
            QCOMPARE(page->hintLabel->text(), QStringLiteral("中国人民 = klwn")); // the longest phrase

            // 中国 by Space, 人民 and 我们 commit themselves (one candidate on
            // four letters), the marks by their keys, 地 for 天 is wrong, 下 by
            // Space: 20 keys.
            typeKeys(w, QStringLiteral("khlg wwna,trwuf gh ."), now, [&](QChar k) {
                if (k == u'k') // the candidates while typing
                    QVERIFY(page->candidatesLabel->text().contains(QStringLiteral("1.中")));
            });
            QVERIFY(page->sitting().finished());
            QCOMPARE(page->sitting().typed(), QStringLiteral("中国人民，我们地下。"));
            QVERIFY(page->sitting().isWrong(7));
            // The wrong place analysed.
            QCOMPARE(w.practiceWindow->explain()->shownCharacter(), QStringLiteral("天"));
            QCOMPARE(w.practiceWindow->explain()->controls().code->text(), QStringLiteral("gd"));

            const TypingFigures f = page->figures();
            QCOMPARE(f.typed, 10);
            QCOMPARE(f.wrong, 1);
            QCOMPARE(f.keys, 20);
            QCOMPARE(f.elapsedMs, 19 * 250);
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("正确率 90.0%")));
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("速度 126 字/分")));
            QVERIFY(page->figuresLabel->text().contains(QStringLiteral("码长 2.00")));
            // The wrong place shows what was typed there, in red.
            QVERIFY(page->lineLabel->text().contains(QStringLiteral("underline\">地")));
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
        QCOMPARE(plotted[0].units, 10);
        QCOMPARE(plotted[0].correct, 9);
        QCOMPARE(plotted[0].keys, 20);
        QCOMPARE(plotted[0].durationMs, 19 * 250);
        // The mistyped 天 waits in the character drill's review.
        QCOMPARE(w.practiceWindow->panel()->context().store->items(QString::fromLatin1(CharDrillPage::kDrill)).value(QStringLiteral("天")).box, 1);
    }

    // A bundled poem chosen, half typed, the program closed: reopened, the
    // poem stands at the same character with its figures; finished with its
    // punctuation, the sitting is on the plot with its date.
    void keptAcrossARestart()
    {
        QTemporaryDir dir;
        MainWindow::Environment env = environment(dir);
        env.typeAlongFile = dir.filePath(QStringLiteral("typealong.json"));
        QString poem, id;
        int half = 0;
        {
            qint64 now = 1000; // outlives the window, whose page reads the clock as it closes
            MainWindow w(env);
            TypeAlongPage *page = openTypeAlong(w, now);
            QVERIFY(page);
            // The shortest Tang poem.
            const QList<CatalogueEntry> poems = page->catalogue().entries(QStringLiteral("唐诗"));
            QVERIFY(!poems.isEmpty());
            id = poems.first().id;
            QVERIFY(page->chooseText(id));
            QCOMPARE(page->textBox->currentData().toString(), id);
            poem = page->sitting().target();
            half = int(poem.size()) / 2;
            typeText(w, page, poem.left(half), now);
            QCOMPARE(page->sitting().position(), half);
            QCOMPARE(page->sitting().typed(), poem.left(half));
        } // closed without leaving practice mode
        QVERIFY(QFileInfo::exists(env.typeAlongFile));

        qint64 now = 500'000;
        MainWindow w(env);
        TypeAlongPage *page = openTypeAlong(w, now);
        QVERIFY(page);
        QCOMPARE(page->sitting().target(), poem);
        QCOMPARE(page->sitting().position(), half);
        QCOMPARE(page->textBox->currentData().toString(), id); // the chooser's last choice
        QVERIFY(page->positionLabel->text().contains(QStringLiteral("%1/%2 字").arg(half).arg(poem.size())));
        const qint64 before = page->figures().elapsedMs;
        QCOMPARE(page->figures().typed, half);
        typeText(w, page, poem.mid(half), now);
        QVERIFY(page->sitting().finished());
        QCOMPARE(page->sitting().typed(), poem);
        QCOMPARE(page->figures().wrong, 0);
        QVERIFY(page->figures().elapsedMs > before);

        ProgressPage *progress = show<ProgressPage>(w);
        const QList<practice::Sitting> plotted = progress->plot()->sittings();
        QCOMPARE(plotted.size(), 1); // one sitting across the two runs
        QCOMPARE(plotted[0].units, int(poem.size()));
        QCOMPARE(progress->plot()->dateLabels(),
                 QStringList{plotted[0].start.toLocalTime().toString(QStringLiteral("M/d"))});
        QCOMPARE(plotted[0].start.toLocalTime().date(), QDate::currentDate());
    }

    // A kept sitting whose row is not in the progress file (a new file) takes
    // a new row, never an id the file gives another sitting.
    void keptSittingTakesNoOtherRow()
    {
        QTemporaryDir dir;
        MainWindow::Environment env = environment(dir);
        env.typeAlongFile = dir.filePath(QStringLiteral("typealong.json"));
        qint64 now = 0;
        {
            MainWindow w(env);
            test::OpenPractice(w);
            TypeAlongPage *page = show<TypeAlongPage>(w);
            page->clock = [&now] { return now; };
            QVERIFY(page->setPracticeText(QStringLiteral("中国人民"), QStringLiteral("粘贴的文字")));
            typeKeys(w, QStringLiteral("khlg "), now);
            page->keep();
        }
        env.progressFile = dir.filePath(QStringLiteral("another.sqlite"));
        MainWindow w(env);
        test::OpenPractice(w);
        TypeAlongPage *page = show<TypeAlongPage>(w);
        page->clock = [&now] { return now; };
        QCOMPARE(page->sitting().position(), 2);
        practice::ProgressStore *store = w.practiceWindow->panel()->context().store;
        practice::Sitting roots;
        roots.drill = QStringLiteral("root");
        roots.items = 3;
        QVERIFY(store->saveSitting(roots));
        typeKeys(w, QStringLiteral("wwna"), now);
        const QList<practice::Sitting> all = store->sittings();
        QCOMPARE(all.size(), 2);
        QVERIFY(all[0].id != all[1].id);
        QCOMPARE(store->sittings(QString::fromLatin1(TypeAlongPage::kDrill)).value(0).units, 4);
    }

    // A one-minute test ends by itself at its time, on the page's clock, and
    // is kept apart from free typing.
    void timedTestEndsByItself()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        test::OpenPractice(w);
        TypeAlongPage *page = show<TypeAlongPage>(w);
        qint64 now = 0;
        page->clock = [&now] { return now; };
        QVERIFY(page->setPracticeText(QStringLiteral("中国人民中国人民"), QStringLiteral("粘贴的文字")));
        page->startTest(1);
        QVERIFY(page->figuresLabel->text().contains(QStringLiteral("剩 1:00")));
        typeKeys(w, QStringLiteral("khlg "), now);
        now = 59'999;
        page->checkTime();
        QVERIFY(!page->sitting().over(now));
        now = 60'001;
        page->checkTime();
        QVERIFY(page->sitting().over(now));
        QVERIFY(w.practiceWindow->panel()->statusText().contains(QStringLiteral("限时 1 分钟到")));
        QVERIFY(page->figuresLabel->text().contains(QStringLiteral("剩 0:00")));
        typeKeys(w, QStringLiteral("wwna"), now); // taken no more
        QCOMPARE(page->sitting().typed(), QStringLiteral("中国"));
        const practice::ProgressStore *store = w.practiceWindow->panel()->context().store;
        QCOMPARE(store->sittings(QString::fromLatin1(TypeAlongPage::kDrill)).size(), 0);
        const QList<practice::Sitting> tests = store->sittings(QString::fromLatin1(TypeAlongPage::kTestDrill));
        QCOMPARE(tests.size(), 1);
        QCOMPARE(tests[0].durationMs, 60'000);
    }

    // The progress file locked by another program when a text is finished:
    // the page does not claim the sitting stored, but says why; once the lock
    // is gone the waiting sitting is written.
    void finishedWhileTheFileIsLocked()
    {
        QTemporaryDir dir;
        MainWindow w(environment(dir));
        test::OpenPractice(w);
        TypeAlongPage *page = show<TypeAlongPage>(w);
        QVERIFY(w.practiceWindow->store() && !w.practiceWindow->store()->inMemory());
        QVERIFY(page->setPracticeText(QStringLiteral("中国中国"), QStringLiteral("粘贴的文字")));
        QTest::keyClicks(w.practiceWindow->panel(), QStringLiteral("khlg "));
        QVERIFY(w.practiceWindow->store()->flush());
        {
            QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            locker.setDatabaseName(dir.filePath("progress.sqlite"));
            QVERIFY(locker.open());
            QVERIFY(QSqlQuery(locker).exec("BEGIN EXCLUSIVE"));
            QVERIFY(QSqlQuery(locker).exec("INSERT INTO items (drill, item) VALUES ('x', 'y')"));
            QTest::keyClicks(w.practiceWindow->panel(), QStringLiteral("khlg "));
            QVERIFY(page->sitting().finished());
            const QString status = w.practiceWindow->panel()->statusText();
            QVERIFY2(status.startsWith(QStringLiteral("打完了，但")), qPrintable(status));
            QVERIFY(!status.contains(QStringLiteral("已记入")));
            QVERIFY(QSqlQuery(locker).exec("ROLLBACK"));
            locker.close();
        }
        QSqlDatabase::removeDatabase("locker");
        QTRY_VERIFY_WITH_TIMEOUT(w.practiceWindow->store()->flush(), 10000);
        const QList<practice::Sitting> stored = w.practiceWindow->store()->sittings(TypeAlongPage::kDrill);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].units, 4);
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
