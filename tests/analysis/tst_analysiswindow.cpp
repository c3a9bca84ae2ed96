// The query box's change handler in the real window over the compiled data:
// what the user sees after typing, pasting and replacing characters.
#include "analysis/CharacterAnalysis.h"
#include "analysis/KeyPositions.h"
#include "analysis/RootMarks.h"
#include "glyph/ComponentColouring.h"
#include "ui/Controls.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace zu;

namespace {

// Counts pixels of one colour in a copy's 108-pixel column of the strip: copy 1 covers x 108 to
// 215, and qMin keeps a copy past the image's right edge from reading outside it.
int countPixels(const QImage &image, QRgb colour, int copy)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 108 * copy; x < qMin(image.width(), 108 * copy + 108); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

// Each test gets a fresh, shown window from init and loses it in cleanup; only the settings folder
// outlives a test.
class AnalysisWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir;
    std::unique_ptr<MainWindow> window;

    // Chinese text arrives through the input method, committed at the caret.
    void type(const QString &text)
    {
        // With no preedit text, the commit string goes in at the caret as a finished input-method
        // entry would.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(window->Text1, &commit);
    }

private slots:
    void init()
    {
        MainWindow::Environment env;
        env.strings = StringTables::fromDirectory(ZU_BUILD_DIR "/strings");
        env.appDir = ZU_BUILD_DIR "/";
        // Settings go to a temporary file, so no saved user settings reach the window.
        env.settingsFile = settingsDir.filePath("settings.ini");
        window = std::make_unique<MainWindow>(env);
        window->show();
        // isVisible() on the root pictures and lines is true only once the window is shown, so the
        // tests wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->Text1->setFocus();
    }
    void cleanup() { window.reset(); }

    // The compiled data files are complete and consistent: nothing to report.
    void compiledDataHasNoProblems()
    {
        QVERIFY2(window->programData.files.problems.empty(), qPrintable(window->dataNotice));
        QVERIFY(window->dataNotice.isEmpty());
    }

    void typingZhongShowsEverything()
    {
        type("中");
        QCOMPARE(window->Text1->text(), "中");
        // The handler leaves the caret at the start of the box.
        QCOMPARE(window->Text1->cursorPosition(), 0);
        QCOMPARE(window->Label3->text(), "搜索“中”字");
        QCOMPARE(window->Label7->text(), "zhōnɡ zhònɡ");
        const CharacterAnalysis a = AnalyseCharacter(window->programData, "中");
        QCOMPARE(window->Label8->text(), a.shownCode);
        QCOMPARE(window->charIndex, a.charIndex);
        QVERIFY(!a.marks.empty());
        // For slots 0 to 3, a picture and a line show exactly for the slots that have a mark.
        for (int k = 0; k < 4; ++k) {
            const bool marked = k < int(a.marks.size());
            QCOMPARE(window->Image7[k]->isVisible(), marked);
            QCOMPARE(window->Line6[k]->isVisible(), marked);
        }
        const RootMark &m = a.marks[0];
        // The window draws the mark line at one fifteenth of its analysis coordinates, with its
        // start height fixed at 4560, which gives 304.
        QCOMPARE(window->Line6[0]->line(),
                 QLineF(m.line.x1() / 15.0, 4560 / 15.0, m.line.x2() / 15.0, m.line.y2() / 15.0));
        QCOMPARE(window->Image7[0]->picture().size(), QSize(18, 18));
        const QImage &strip = window->Picture4->image();
        // Copy 0 carries highlighted root pixels, and the first copy past the marked ones has
        // none.
        QVERIFY(countPixels(strip, kHighlightColour, 0) > 0);
        QCOMPARE(countPixels(strip, kHighlightColour, int(a.marks.size())), 0);
    }

    void typingGuoReplacesZhong()
    {
        type("中");
        // A second commit replaces the first character instead of adding to it.
        type("国");
        QCOMPARE(window->Text1->text(), "国");
        QCOMPARE(window->Label3->text(), "搜索“国”字");
        QCOMPARE(window->Label7->text(), "ɡuó");
        QCOMPARE(window->Label8->text(), AnalyseCharacter(window->programData, "国").shownCode);
    }

    // A code exception shows the textbook split and a line that says the
    // dictionary codes it otherwise; the next character clears the line.
    void codeExceptionSaysSo()
    {
        type("夔");
        QVERIFY(window->codeNote->isVisible());
        QCOMPARE(window->codeNote->text(), "词典编码 uhtt 与拆分不一致");
        // The roots' lines go to their own keys: 丷 U, 厂 D, 目 H.
        QCOMPARE(window->Line6[1]->line().p2(), QPointF(KeyLineEnd("d")) / 15.0);
        type("国");
        QCOMPARE(window->codeNote->text(), QString());
    }

    void pastingTwoKeepsTheFirst()
    {
        // Inserting two characters leaves only the first in the box, analysed as if it had been
        // typed alone.
        window->Text1->insert("中国");
        QCOMPARE(window->Text1->text(), "中");
        QCOMPARE(window->Label7->text(), "zhōnɡ zhònɡ");
        QCOMPARE(window->Label3->text(), "搜索“中”字");
    }

    void characterWithoutReadingsClearsTheOldOnes()
    {
        type("中");
        type("，");
        QCOMPARE(window->Text1->text(), "，");
        QCOMPARE(window->Label7->text(), "");
        QCOMPARE(window->Label8->text(), "无");
        QCOMPARE(window->charIndex, -1);
        QVERIFY(!window->Image7[0]->isVisible());
        QVERIFY(!window->Line6[0]->isVisible());
        // 108 × 107 = 11,556 is the whole first copy, so that copy is blank white.
        QCOMPARE(countPixels(window->Picture4->image(), qRgb(255, 255, 255), 0), 108 * 107);
    }

    void emojiStaysWholeAndTakesTheNoCodePath()
    {
        type("中");
        // The emoji's surrogate pair stays together in the box, and it gets the no-code text.
        window->Text1->insert("😀");
        QCOMPARE(window->Text1->text(), "😀");
        QCOMPARE(window->Label8->text(), "无");
        QCOMPARE(window->Label3->text(), "搜索“😀”字");
    }

    // Beyond the 6,764: 國 with its split from the extension, 犇 with a code but
    // no glyph data, U+20000 that no configured font draws (and has no code).
    void beyondTheCommonCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("split");
        // 國 has a split, so its marks show; the other two rows have no pictures or lines and a
        // blank first copy.
        QTest::newRow("國") << "國" << "lakg" << "" << true;
        QTest::newRow("犇") << "犇" << "rhth" << kNoSplitNote << false;
        QTest::newRow("U+20000") << QString::fromUcs4(U"\U00020000") << kNoCode << kNotInFontsNote << false;
    }
    void beyondTheCommonCharacters()
    {
        QFETCH(QString, character);
        QFETCH(QString, code);
        QFETCH(QString, note);
        QFETCH(bool, split);
        type("中");
        // Inserting after 中 means each row also clears what 中 showed.
        window->Text1->insert(character);
        QCOMPARE(window->Text1->text(), character);
        QCOMPARE(window->Label8->text(), code);
        QCOMPARE(window->analysisNote->text(), note);
        QCOMPARE(window->Image7[0]->isVisible(), split);
        QCOMPARE(window->Line6[0]->isVisible(), split);
        const QImage &strip = window->Picture4->image();
        if (split)
            QVERIFY(countPixels(strip, kHighlightColour, 0) > 0);
        else
            QCOMPARE(countPixels(strip, qRgb(255, 255, 255), 0), 108 * 107);
        type("中");
        QVERIFY(window->analysisNote->text().isEmpty()); // the note goes with its character
    }

    void emptyingTheBoxChangesNothingElse()
    {
        type("中");
        // A copy of the strip, to show that clearing the box repaints nothing.
        const QImage strip = window->Picture4->image();
        window->Text1->clear();
        QCOMPARE(window->Label7->text(), "zhōnɡ zhònɡ");
        QCOMPARE(window->Label3->text(), "搜索“中”字");
        QVERIFY(window->Image7[0]->isVisible());
        QCOMPARE(window->Picture4->image(), strip);
    }

    void loneLineEndIsNotACharacter()
    {
        type("中");
        // A lone line feed, one half of the list's closing CR LF, is no character: it gets no
        // index and the 无 code.
        window->Text1->setText("\n");
        QCOMPARE(window->charIndex, -1);
        QCOMPARE(window->Label8->text(), "无");
    }
};

QTEST_MAIN(AnalysisWindowTest)
#include "tst_analysiswindow.moc"
