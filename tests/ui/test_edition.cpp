// The edition switch: what each option shows, the setting it writes, and the
// focus it hands to the query box.
#include "WindowFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace zu;

// Each test builds its own WindowFixture; settings stored with storeSetting before start() are the
// ones the new window reads, and storedSetting reads back what the window wrote.
class EditionTest : public QObject {
    Q_OBJECT

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

private slots:
    // Each row pairs the "Teachyes" value stored before start with the option then clicked and
    // whether the typing edition should show; the repeat rows click the option already chosen, and
    // the last starts from a stored value that is neither 0 nor 1.
    void visibilityTable_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("typing");
        QTest::newRow("teaching -> typing") << "0" << 1 << true;
        QTest::newRow("typing -> teaching") << "1" << 0 << false;
        QTest::newRow("teaching again") << "0" << 0 << false;
        QTest::newRow("typing again") << "1" << 1 << true;
        QTest::newRow("stored 2, click typing") << "2" << 1 << true;
    }
    // The typing edition shows the pad (Text2) and Command8 and hides the Picture4 strip; the
    // teaching edition does the reverse.
    void visibilityTable()
    {
        QFETCH(QString, stored);
        QFETCH(int, clicked);
        QFETCH(bool, typing);
        test::WindowFixture fixture;
        fixture.storeSetting("Teachyes", stored);
        auto w = fixture.start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        // Clicking the option already checked must still write the setting and leave the same
        // controls shown.
        click(w->Option1[clicked]);

        QCOMPARE(w->Option1[clicked]->isChecked(), true);
        QCOMPARE(w->Text2->isVisible(), typing);
        QCOMPARE(w->Command8->isVisible(), typing);
        QCOMPARE(w->Picture4->isVisible(), !typing);
        // The setting is written as the clicked option's index, so a stored "2" becomes "1".
        QCOMPARE(fixture.storedSetting("Teachyes"), QString::number(clicked));
        // Nothing else changes with the edition.
        QVERIFY(w->Text1->isVisible());
        QVERIFY(w->Image2->isVisible());
        QVERIFY(w->Label6[0]->isVisible());
    }

    // The first window is destroyed at the end of the inner block, before the second is started
    // from the same fixture's settings.
    void restoredAtNextStart()
    {
        test::WindowFixture fixture;
        {
            auto w = fixture.start();
            w->show();
            click(w->Option1[1]);
        }
        auto again = fixture.start();
        QVERIFY(again->Option1[1]->isChecked());
        // isVisibleTo is used because the reopened window is never shown.
        QVERIFY(again->Text2->isVisibleTo(again.get()));
    }

    void mouseReleaseFocusesQueryBox_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("teaching") << 0;
        QTest::newRow("typing") << 1;
    }
    void mouseReleaseFocusesQueryBox()
    {
        QFETCH(int, option);
        test::WindowFixture fixture;
        auto w = fixture.start();
        w->show();
        // Focus checks need an active window; Command6 takes the focus first so that Text1's focus
        // comes from the click alone.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->Command6->setFocus();
        QVERIFY(!w->Text1->hasFocus());

        click(w->Option1[option]);
        QVERIFY(w->Text1->hasFocus());
        // Typing into whatever widget has the focus shows that keys really reach the query box.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(w->Text1->text(), QStringLiteral("x"));
    }

    // The pad keeps its text while the teaching edition is shown.
    void padTextSurvivesSwitch()
    {
        test::WindowFixture fixture;
        fixture.storeSetting("Teachyes", "1");
        auto w = fixture.start();
        w->show();
        w->Text2->setPlainText(QStringLiteral("中国人"));
        click(w->Option1[0]);
        QVERIFY(!w->Text2->isVisible());
        click(w->Option1[1]);
        QVERIFY(w->Text2->isVisible());
        QCOMPARE(w->Text2->toPlainText(), QStringLiteral("中国人"));
    }
};

QTEST_MAIN(EditionTest)
#include "test_edition.moc"
