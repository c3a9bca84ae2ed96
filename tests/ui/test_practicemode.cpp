// Practice mode: the switch, the panel in the finder area's place, the finder
// restored as it was, the saved choice, and the progress file's message.
#include "WindowFixture.h"

#include "ui/KeyLights.h"
#include "ui/PracticePanel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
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
    void switchNamesItsKey()
    {
        test::WindowFixture fixture;
        MainWindow w(practiceEnvironment(fixture));
        QVERIFY(w.PracticeButton->toolTip().contains("F2"));
        QVERIFY(w.PracticeButton->isVisibleTo(&w));
        QVERIFY(!w.practicePanel->isVisibleTo(&w));
    }

    // In each finder mode and edition, with candidates shown: practice mode
    // covers the finder and keeps the analysis area; leaving restores all.
    void leavingRestoresTheFinder_data()
    {
        QTest::addColumn<QString>("finderMode");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("strokes, teaching, button") << "0" << "0" << false;
        QTest::newRow("pinyin, typing, F2") << "1" << "1" << true;
    }
    void leavingRestoresTheFinder()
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

        auto toggle = [&] {
            if (byKey)
                QTest::keyClick(&w, Qt::Key_F2);
            else
                QTest::mouseClick(w.PracticeButton, Qt::LeftButton);
        };
        toggle();
        QVERIFY(w.practiceMode());
        QVERIFY(w.practicePanel->isVisible());
        QVERIFY(w.PracticeButton->isChecked());
        for (const auto &[control, shown] : before)
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
        QVERIFY(w.Text1->isVisible());
        QVERIFY(w.Option1[0]->isVisible() && w.Option1[1]->isVisible());
        QVERIFY(w.Picture4->isVisible());
        QVERIFY(!w.Text2->isVisible());
        QVERIFY(w.Image2->isVisible());
        QCOMPARE(fixture.storedSetting("Practiceyes"), QString("1"));

        toggle();
        QVERIFY(!w.practiceMode());
        QVERIFY(!w.practicePanel->isVisible());
        QCOMPARE(finderState(w), before);
        QCOMPARE(w.Label1->text(), input);
        QCOMPARE(w.Text2->isVisible(), typing);
        QCOMPARE(w.Picture4->isVisible(), !typing);
        QVERIFY(!w.keyLights->isVisible());
        QCOMPARE(fixture.storedSetting("Practiceyes"), QString("0"));
    }

    void opensInPracticeModeWhenLeftInIt()
    {
        test::WindowFixture fixture;
        const int last = 2;
        {
            MainWindow w(practiceEnvironment(fixture));
            w.SetPracticeMode(true);
            QVERIFY(w.practicePanel->drillCount() > last);
            w.practicePanel->showDrill(w.practicePanel->drillAt(last));
        }
        MainWindow again(practiceEnvironment(fixture));
        QVERIFY(again.practiceMode());
        QVERIFY(again.practicePanel->isVisibleTo(&again));
        QVERIFY(!again.Picture1->isVisibleTo(&again));
        // With the drill last shown.
        QCOMPARE(again.practicePanel->currentDrill(), again.practicePanel->drillAt(last));
    }

    // The edition chosen during practice shows when practice ends.
    void editionChosenDuringPractice()
    {
        test::WindowFixture fixture;
        MainWindow w(practiceEnvironment(fixture));
        w.show();
        w.SetPracticeMode(true);
        w.Option1[1]->click();
        QVERIFY(!w.Text2->isVisible());
        QVERIFY(w.Picture4->isVisible());
        w.SetPracticeMode(false);
        QVERIFY(w.Text2->isVisible());
        QVERIFY(!w.Picture4->isVisible());
    }

    void unusableProgressFileIsSaidOnce()
    {
        test::WindowFixture fixture;
        fixture.writeText("progress.sqlite", QByteArray("no database here\n").repeated(100));
        // On the type-along page, whose own greeting must not hide the message.
        fixture.storeSetting("Practicepage", "2");
        MainWindow w(practiceEnvironment(fixture));
        w.SetPracticeMode(true);
        QVERIFY(w.practicePanel->statusText().contains("progress.sqlite.unusable-"));
        // The whole message is shown, the kept file's name included: it wraps.
        QLabel *status = nullptr;
        for (QLabel *label : w.practicePanel->findChildren<QLabel *>())
            if (label->text() == w.practicePanel->statusText())
                status = label;
        QVERIFY(status && status->wordWrap());
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
        QVERIFY(status->heightForWidth(status->width()) > status->fontMetrics().height()); // more than one line
        w.practicePanel->say(QString());
        w.SetPracticeMode(false);
        w.SetPracticeMode(true);
        QVERIFY(w.practicePanel->statusText().isEmpty());
    }
};

QTEST_MAIN(PracticeModeTest)
#include "test_practicemode.moc"
