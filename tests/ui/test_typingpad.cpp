// The cut button: the pad's whole text goes to the clipboard, and the pad is
// emptied only once it is there.
#include "WindowFixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace zu;

class TypingPadTest : public QObject {
    Q_OBJECT

    test::WindowFixture fixture;
    std::unique_ptr<MainWindow> w;

    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

private slots:
    void init()
    {
        fixture.storeSetting("Teachyes", "1");
        w = fixture.start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    }
    void cleanup() { w.reset(); }

    void cutMovesWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectTo");
        QTest::newRow("empty pad empties the clipboard") << "" << -1 << -1;
        QTest::newRow("plain") << "我们学五笔" << -1 << -1;
        QTest::newRow("with a selection") << "我们学五笔" << 1 << 3;
        QTest::newRow("several lines") << "第一行\n第二行" << 0 << 2;
    }
    void cutMovesWholeText()
    {
        QFETCH(QString, text);
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        w->Text1->setText(QStringLiteral("中"));
        w->Text2->setPlainText(text);
        if (selectFrom >= 0) {
            QTextCursor c = w->Text2->textCursor();
            c.setPosition(selectFrom);
            c.setPosition(selectTo, QTextCursor::KeepAnchor);
            w->Text2->setTextCursor(c);
        }
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(clipboardText(), text);
        QCOMPARE(w->Text2->toPlainText(), QString());
        // Nothing else changes.
        QCOMPARE(w->Text1->text(), QStringLiteral("中"));
        QVERIFY(w->Option1[1]->isChecked());
    }

    void cutTwice()
    {
        w->Text2->setPlainText(QStringLiteral("一二三"));
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("一二三"));
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(clipboardText(), QString());
        QVERIFY(w->Text2->toPlainText().isEmpty());
    }

    void cutAfterTeachingEditionShown()
    {
        w->Text2->setPlainText(QStringLiteral("打字"));
        QTest::mouseClick(w->Option1[0], Qt::LeftButton, {}, QPoint(8, 6));
        QVERIFY(!w->Command8->isVisible());
        QTest::mouseClick(w->Option1[1], Qt::LeftButton, {}, QPoint(8, 6));
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("打字"));
        QVERIFY(w->Text2->toPlainText().isEmpty());
    }

    // Another program holds the clipboard: the pad keeps its text.
    void busyClipboardKeepsText()
    {
        QStringList offered;
        w->putOnClipboard = [&](const QString &text) {
            offered << text;
            return false;
        };
        w->Text2->setPlainText(QStringLiteral("不能丢"));
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(offered, QStringList{QStringLiteral("不能丢")});
        QCOMPARE(w->Text2->toPlainText(), QStringLiteral("不能丢"));
        QCOMPARE(clipboardText(), QStringLiteral("earlier"));
    }

    void clipboardWriterReportsSuccess()
    {
        QVERIFY(PutTextOnClipboard(QStringLiteral("五笔")));
        QCOMPARE(clipboardText(), QStringLiteral("五笔"));
    }
};

QTEST_MAIN(TypingPadTest)
#include "test_typingpad.moc"
