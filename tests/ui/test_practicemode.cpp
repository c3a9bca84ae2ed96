// The practice window: opened and raised by the button and F2 beside an
// unchanged main window, kept open across a restart with its page and size,
// the progress file's message said once, messages kept to their page.
#include "PracticeWindow.h"
#include "WindowFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTabBar>
#include <QtTest>

using namespace zu;

namespace {

MainWindow::Environment practiceEnvironment(const test::WindowFixture &fixture)
{
    MainWindow::Environment env = fixture.environment();
    env.progressFile = fixture.path("progress.sqlite");
    return env;
}

// Every finder control with whether it is shown.
QList<QPair<QWidget *, bool>> finderState(MainWindow &w)
{
    QList<QPair<QWidget *, bool>> out;
    QList<QWidget *> controls = {w.Image1, w.Label2[0], w.Label2[1], w.Label1, w.Command6, w.Shape1,
                                 w.Picture1, w.Picture2, w.Picture3, w.Command9[0], w.Command9[1]};
    for (AutoLabel *candidate : w.Label4)
        if (candidate)
            controls << candidate;
    for (QWidget *c : controls)
        out.append({c, c->isVisibleTo(&w)});
    return out;
}

} // namespace

class PracticeModeTest : public QObject {
    Q_OBJECT

private slots:
    void buttonNamesItsKey()
    {
        test::WindowFixture fixture;
        MainWindow w(practiceEnvironment(fixture));
        QVERIFY(w.PracticeButton->toolTip().contains("F2"));
        QVERIFY(w.PracticeButton->isVisibleTo(&w));
        QVERIFY(!w.practiceWindow); // made when first opened
    }

    // In each finder mode and edition, with candidates shown: the practice
    // window opens beside the main window, whose finder and edition stay
    // exactly as they were; a second press raises the same window; closing it
    // leaves the main window as it was.
    void opensBesideTheFinder_data()
    {
        QTest::addColumn<QString>("finderMode");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("strokes, teaching, button") << "0" << "0" << false;
        QTest::newRow("pinyin, typing, F2") << "1" << "1" << true;
    }
    void opensBesideTheFinder()
    {
        QFETCH(QString, finderMode);
        QFETCH(QString, edition);
        QFETCH(bool, byKey);
        test::WindowFixture fixture;
        fixture.storeSetting("bihuayes", finderMode);
        fixture.storeSetting("Teachyes", edition);
        MainWindow w(practiceEnvironment(fixture));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (finderMode == "1") {
            w.Command5_Click('Z' - 'A');
            w.Command5_Click('H' - 'A');
        } else {
            w.Command3_Click(0);
        }
        QVERIFY(w.Label4[1]);
        const QString input = w.Label1->text();
        const auto before = finderState(w);
        const bool typing = edition == "1";

        auto press = [&] {
            if (byKey)
                QTest::keyClick(&w, Qt::Key_F2);
            else
                QTest::mouseClick(w.PracticeButton, Qt::LeftButton);
        };
        press();
        PracticeWindow *pw = w.practiceWindow;
        QVERIFY(pw && pw->isVisible() && pw->isWindow());
        QCOMPARE(finderState(w), before);
        QCOMPARE(w.Text2->isVisible(), typing);
        QCOMPARE(w.Picture4->isVisible(), !typing);
        QCOMPARE(fixture.storedSetting("Practiceyes"), QString("1"));
        press();
        QCOMPARE(w.practiceWindow, pw); // raised, not made again
        QVERIFY(pw->isVisible());

        pw->close();
        QVERIFY(!pw->isVisible());
        QCOMPARE(finderState(w), before);
        QCOMPARE(w.Label1->text(), input);
        QCOMPARE(w.Text2->isVisible(), typing);
        QCOMPARE(fixture.storedSetting("Practiceyes"), QString("0"));
    }

    // Open as the program ended: open again at start, on the page last shown,
    // at the size it had.
    void opensAgainWithItsPageAndSize()
    {
        test::WindowFixture fixture;
        const int last = 3;
        const QSize size(820, 760);
        {
            MainWindow w(practiceEnvironment(fixture));
            PracticeWindow *pw = test::OpenPractice(w);
            QVERIFY(pw->panel()->drillCount() > last);
            pw->panel()->showDrill(pw->panel()->drillAt(last));
            pw->resize(size);
            w.close(); // the program ends with the practice window open
        }
        MainWindow again(practiceEnvironment(fixture));
        QVERIFY(again.practiceWindow && again.practiceWindow->isVisible());
        QCOMPARE(again.practiceWindow->panel()->currentDrill(), again.practiceWindow->panel()->drillAt(last));
        QCOMPARE(again.practiceWindow->size(), size);
    }

    void unusableProgressFileIsSaidOnce()
    {
        test::WindowFixture fixture;
        fixture.writeText("progress.sqlite", QByteArray("no database here\n").repeated(100));
        // On the type-along page, whose own greeting must not hide the message.
        fixture.storeSetting("Practicepage", "5");
        MainWindow w(practiceEnvironment(fixture));
        PracticeWindow *pw = test::OpenPractice(w);
        QVERIFY(pw->panel()->statusText().contains("progress.sqlite.unusable-"));
        // The whole message is shown, the kept file's name included: it wraps.
        QLabel *status = nullptr;
        for (QLabel *label : pw->panel()->findChildren<QLabel *>())
            if (label->text() == pw->panel()->statusText())
                status = label;
        QVERIFY(status && status->wordWrap());
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
        pw->panel()->say(QString());
        pw->close();
        w.OpenPractice();
        QVERIFY(pw->panel()->statusText().isEmpty());
    }

    // What one page said is not shown on another.
    void messagesStayWithTheirPage()
    {
        test::WindowFixture fixture;
        MainWindow w(practiceEnvironment(fixture));
        PracticeWindow *pw = test::OpenPractice(w);
        pw->panel()->say(QStringLiteral("只属于这一页"));
        pw->panel()->showDrill(pw->panel()->drillAt((pw->panel()->tabs()->currentIndex() + 1) % pw->panel()->drillCount()));
        QVERIFY(pw->panel()->statusText().isEmpty());
    }
};

QTEST_MAIN(PracticeModeTest)
#include "test_practicemode.moc"
