// The cut button: the pad's whole text goes to the clipboard, and the pad is
// emptied only once it is there.
#include "WindowFixture.h"
#include "typing/PadFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <sys/stat.h>

using namespace zu;

class TypingPadTest : public QObject {
    Q_OBJECT

    test::WindowFixture fixture;
    std::unique_ptr<MainWindow> w;

    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }

    static QString readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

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

    // The pad's text survives closing and starting again; cutting empties
    // what is kept as well.
    void padKeptAcrossRestarts()
    {
        test::WindowFixture kept;
        kept.storeSetting("Teachyes", "1");
        auto env = kept.environment();
        env.padFile = kept.path("data/zuwubi/typingpad.txt"); // the folder does not exist yet
        auto first = std::make_unique<MainWindow>(env);
        first->Text2->setPlainText(QStringLiteral("我们学五笔\n第二行"));
        QVERIFY(first->close());
        QCOMPARE(readFile(env.padFile), QStringLiteral("我们学五笔\n第二行"));
        first.reset();

        auto second = std::make_unique<MainWindow>(env);
        QCOMPARE(second->Text2->toPlainText(), QStringLiteral("我们学五笔\n第二行"));
        second->putOnClipboard = [](const QString &) { return true; };
        second->Command8_Click();
        QVERIFY(second->Text2->toPlainText().isEmpty());
        second.reset(); // closing without a close event writes too

        auto third = std::make_unique<MainWindow>(env);
        QVERIFY(third->Text2->toPlainText().isEmpty());
        QVERIFY(QFileInfo::exists(env.padFile));
        QVERIFY2(QDir(kept.path("data/zuwubi")).entryList(QDir::Files).size() == 1, "no temporary file left");
    }

    // Written a moment after a change, without waiting for the window to close.
    void padWrittenSoonAfterAChange()
    {
        test::WindowFixture kept;
        auto env = kept.environment();
        env.padFile = kept.path("typingpad.txt");
        MainWindow window(env);
        window.Text2->setPlainText(QStringLiteral("一"));
        window.Text2->appendPlainText(QStringLiteral("二"));
        QVERIFY(!QFileInfo::exists(env.padFile)); // not on every keystroke
        QTRY_COMPARE_WITH_TIMEOUT(readFile(env.padFile), QStringLiteral("一\n二"), 5000);
    }

    // Typing that goes on without a pause is still written: the wait never
    // runs past two seconds after the first change not yet written.
    void padWrittenWhileTypingGoesOn()
    {
        test::WindowFixture kept;
        auto env = kept.environment();
        env.padFile = kept.path("typingpad.txt");
        MainWindow window(env);
        window.Text2->appendAtEnd(QStringLiteral("一"));
        QVERIFY(window.padSaveTimer->isActive());
        QCOMPARE(window.padSaveTimer->interval(), kPadPauseMs);
        // 1.9 s of steady typing later, one more key:
        window.padFirstUnsavedMs = window.padClock.elapsed() - 1900;
        window.Text2->appendAtEnd(QStringLiteral("二"));
        QVERIFY(window.padSaveTimer->interval() <= kPadMaxWaitMs - 1900);
        QTRY_COMPARE_WITH_TIMEOUT(readFile(env.padFile), QStringLiteral("一二"), 5000);
    }

    // A pipe at the pad's path: the window neither blocks on it nor writes
    // through it. It is kept aside, which the empty pad says, and the pad's
    // text goes to a plain file.
    void pipeAtThePadPath()
    {
        test::WindowFixture kept;
        auto env = kept.environment();
        env.padFile = kept.path("typingpad.txt");
        QVERIFY(mkfifo(QFile::encodeName(env.padFile).constData(), 0600) == 0);
        MainWindow window(env);
        QVERIFY2(window.Text2->placeholderText().contains(QStringLiteral("typingpad.txt.unread-")),
                 qPrintable(window.Text2->placeholderText()));
        QCOMPARE(window.Command8->toolTip(), window.Text2->placeholderText());
        window.Text2->setPlainText(QStringLiteral("不能丢"));
        QVERIFY(window.SavePad());
        QCOMPARE(readFile(env.padFile), QStringLiteral("不能丢"));
        QCOMPARE(QDir(kept.path(".")).entryList({"typingpad.txt.unread-*"}, QDir::System).size(), 1);
    }

    // A pad file that cannot be written: said once, in the cut button's
    // tooltip; the text stays in the pad and the window still closes.
    void unwritablePadFileReported()
    {
        test::WindowFixture kept;
        kept.writeText(QStringLiteral("blocker"), "a file where the folder should be");
        auto env = kept.environment();
        env.padFile = kept.path("blocker/typingpad.txt");
        MainWindow window(env);
        QVERIFY(window.Command8->toolTip().isEmpty());
        window.Text2->setPlainText(QStringLiteral("不能丢"));
        QVERIFY(!window.SavePad());
        const QString tip = window.Command8->toolTip();
        QVERIFY2(tip.contains(QDir::toNativeSeparators(env.padFile)), qPrintable(tip));
        QCOMPARE(window.Text2->toPlainText(), QStringLiteral("不能丢"));
        window.Text2->appendPlainText(QStringLiteral("还在"));
        QVERIFY(window.close());
        QCOMPARE(window.Command8->toolTip(), tip);
        QVERIFY(!QFileInfo::exists(env.padFile));
    }

    // Picks into a long line: the line is held in short blocks that end where
    // the pad wraps anyway; the text, the display and copying are unchanged.
    void longLineHeldInShortBlocks()
    {
        const QString start(5000, QChar(u'中'));
        w->Text2->setPlainText(start);
        QApplication::processEvents();
        w->Command3_Click(0); // candidates 一 不
        QString picked;
        for (int i = 0; i < 40; ++i) {
            w->Label4_Click(1 + i % 2);
            picked += i % 2 ? QStringLiteral("不") : QStringLiteral("一");
        }
        QCOMPARE(w->Text2->padText(), start + picked);
        QTextDocument *doc = w->Text2->document();
        QVERIFY(doc->blockCount() > 3);
        int lines = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QVERIFY2(b.length() <= 2 * PadEdit::kBlockChars, qPrintable(QString::number(b.length())));
            doc->documentLayout()->blockBoundingRect(b);
            lines += b.layout()->lineCount();
        }
        // The same text as one block in a pad of the same size wraps into as
        // many lines: every soft break is at a wrap point.
        PadEdit plain(w.get());
        plain.setGeometry(w->Text2->geometry());
        plain.setFont(w->Text2->font());
        plain.show();
        plain.setPlainText(start + picked);
        QApplication::processEvents();
        const QTextBlock whole = plain.document()->firstBlock();
        plain.document()->documentLayout()->blockBoundingRect(whole);
        QCOMPARE(lines, whole.layout()->lineCount());

        // Copying a selection across soft breaks, and cutting, give the text.
        w->Text2->selectAll();
        w->Text2->copy();
        QCOMPARE(clipboardText(), start + picked);
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(clipboardText(), start + picked);
        QVERIFY(w->Text2->padText().isEmpty());
    }

    // Line ends of the user's own stay, also one typed inside a block that
    // ends in a soft break.
    void userLineEndsKept()
    {
        const QString first = QStringLiteral("第一行");
        const QString longLine(3000, QChar(u'国'));
        w->Text2->setPlainText(first + u'\n' + longLine);
        w->Text2->appendAtEnd(QStringLiteral("一"));
        QTextDocument *doc = w->Text2->document();
        QVERIFY(doc->blockCount() > 2);
        QCOMPARE(doc->findBlockByNumber(1).userState(), PadEdit::kSoftBreak);
        QCOMPARE(w->Text2->padText(), first + u'\n' + longLine + QStringLiteral("一"));
        // A line end typed ten characters into the long line's first block.
        const int at = doc->findBlockByNumber(1).position() + 10;
        QTextCursor c(doc);
        c.setPosition(at);
        c.insertText(QStringLiteral("\n"));
        QString expected = first + u'\n' + longLine + QStringLiteral("一");
        expected.insert(at, u'\n');
        QCOMPARE(w->Text2->padText(), expected);
        // Removing it again joins the line as before.
        c.deletePreviousChar();
        QCOMPARE(w->Text2->padText(), first + u'\n' + longLine + QStringLiteral("一"));
    }

    void clipboardWriterReportsSuccess()
    {
        QVERIFY(PutTextOnClipboard(QStringLiteral("五笔")));
        QCOMPARE(clipboardText(), QStringLiteral("五笔"));
    }
};

QTEST_MAIN(TypingPadTest)
#include "test_typingpad.moc"
