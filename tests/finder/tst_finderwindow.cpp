// The finder in the window: buttons, keys, the candidate row and the pick, on
// small tables written for the test.
#include "ui/MainWindow.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zu::MainWindow;

namespace {

// Stroke table: 国 and 中 with their real strokes, and entries that share their
// beginnings. Pinyin table: 30 entries read "de" (more than a page) before 中.
const char *const kStrokes = "一#一*\r\n不#一丿丨丶*\r\n中#丨乙一丨*\r\n国#丨乙一一丨一丶一*\r\n口#丨乙一*\r\n";

// Builds the pinyin table: 的 and 得, then 28 consecutive code points from U+5000, all read "de",
// then 中 and 众 read "zhong". That gives 30 "de" entries, more than the 22 candidate labels one
// page can show.
QByteArray pinyinTable()
{
    QByteArray t = "的#de*\r\n得#de*\r\n";
    // 2 + 28 = 30 entries for "de"; each generated character is UTF-8 encoded, like the
    // hand-written lines.
    for (int i = 0; i < 28; ++i)
        t += QString(QChar(char16_t(0x5000 + i))).toUtf8() + "#de*\r\n";
    t += "中#zhong*\r\n众#zhong*\r\n";
    return t;
}

// One window per test, built on its own tables and settings in a temporary folder; the folder and
// the window go when the Window does.
class Window {
public:
    // The tables and the settings file are written into m_dir first, because the Environment given
    // to MainWindow names those paths.
    explicit Window(bool pinyin, bool typing = false)
    {
        write("strings/101.txt", kStrokes);
        write("strings/105.txt", pinyinTable());
        QSettings s(m_dir.filePath("settings.ini"), QSettings::IniFormat);
        // "1" starts on the pinyin tab and "0" on the strokes tab; modeSwitch checks that this key
        // equals the index of the Label2 tab clicked.
        s.setValue("wbdict/bihuayes", pinyin ? "1" : "0");
        // "1" is the typing edition, whose picks are appended to Text2; "0" leaves Text2 alone
        // (see typingEditionAppendsPicks and teachingEditionLeavesPad).
        s.setValue("wbdict/Teachyes", typing ? "1" : "0");
        // Flushes the values to the file before the window opens the same file.
        s.sync();
        MainWindow::Environment env;
        env.strings = zu::StringTables::fromDirectory(m_dir.filePath("strings"));
        env.appDir = m_dir.filePath("app/");
        env.settingsFile = m_dir.filePath("settings.ini");
        w = std::make_unique<MainWindow>(env);
    }
    // Opens the file afresh on each call, so it reads what the window wrote after it was built.
    QString setting(const char *key) const
    {
        return QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat).value(QString("wbdict/") + key).toString();
    }
    // Lets a test write w->Label1 for the window's members.
    MainWindow *operator->() const { return w.get(); }

    // The captions of the candidate labels that exist, in order; fails the test
    // when a gap or a hidden one is met.
    QStringList row() const
    {
        QStringList out;
        bool ended = false;
        // Labels 1 to 22 only; Label4[0] is not part of the row. With three candidates, labels 1
        // to 3 exist and 4 to 22 are null, giving three captions. A label after a null one gives
        // the single marker entry, so any comparison with real captions fails.
        for (int k = 1; k <= 22; ++k) {
            zu::AutoLabel *l = w->Label4[k];
            if (!l) {
                ended = true;
                continue;
            }
            if (ended || l->isHidden())
                return {"<stale label>"};
            out += l->text();
        }
        return out;
    }
    // Indices of the labels painted in the pick colour; one index after a pick, none before.
    QList<int> yellow() const
    {
        QList<int> out;
        for (int k = 1; k <= 22; ++k)
            if (w->Label4[k] && w->Label4[k]->palette().color(QPalette::Window) == zu::kMarkColour)
                out += k;
        return out;
    }
    // A key as the user types it: to whatever has the focus, or the window.
    void key(Qt::Key k) const
    {
        // With no focus inside the window, the key goes to the window itself.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target && w->isAncestorOf(target) ? target : w.get(), k);
    }

    std::unique_ptr<MainWindow> w;

private:
    // Creates the "strings" subfolder first. A failed open makes QVERIFY record the failure and
    // return from this helper only.
    void write(const QString &name, const QByteArray &text)
    {
        QDir(m_dir.path()).mkpath(QFileInfo(m_dir.filePath(name)).path());
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Declared after w, so the folder already exists when the constructor body writes into it.
    QTemporaryDir m_dir;
};

// A left click at the widget's centre.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// One string per UTF-16 unit; enough for the characters used here, which are all single units.
QStringList chars(const QString &s)
{
    QStringList out;
    for (QChar c : s)
        out += QString(c);
    return out;
}

} // namespace

// Each slot builds its own Window, so no state is carried from one test to the next.
class TestFinderWindow : public QObject {
    Q_OBJECT
private slots:
    void strokeClicksFindAndPick();
    void candidatesStand380TwipsApart();
    void pagesLeaveNoStaleLabels();
    void letterKeysFindAndDigitsPick();
    void strokeKeys();
    void keysInTextBoxesStayThere();
    void typingEditionAppendsPicks();
    void teachingEditionLeavesPad();
    void pickThenLetterStartsUnmarked();
    void modeSwitch_data();
    void modeSwitch();
    void buttonsNameTheirKeys();
    void realTablesTypingEdition();
};

// Stroke mode. Here Command3[1], [4] and [0] enter 丨, 乙 and 一, as the Label1 check shows.
void TestFinderWindow::strokeClicksFindAndPick()
{
    Window w(false);
    // 国 丨乙一一丨一丶一: after 丨乙一 the row is 口 (exact) then 中 国.
    for (int i : {1, 4, 0})
        click(w->Command3[i]);
    // The exact match 口 comes first, then the prefix matches 中 and 国 in table order (一 and 不 start
    // with 一, not 丨).
    QCOMPARE(w->Label1->text(), QStringLiteral("丨乙一"));
    QCOMPARE(w.row(), chars("口中国"));
    // Label 3 holds 国, so it goes to Text1 and only label 3 is marked.
    click(w->Label4[3]);
    QCOMPARE(w->Text1->text(), QStringLiteral("国"));
    QCOMPARE(w.yellow(), QList<int>{3});
    // Backspace three times empties the input, Label1 and the row.
    for (int i = 0; i < 3; ++i)
        click(w->Command6);
    QVERIFY(w->Label1->text().isEmpty());
    QVERIFY(w.row().isEmpty());
}

void TestFinderWindow::candidatesStand380TwipsApart()
{
    // Pinyin mode: "d" matches the 30 "de" entries, so the first page is full at 22.
    Window w(true);
    click(w->Command5['D' - 'A']);
    QCOMPARE(w.row().size(), 22);
    for (int k = 1; k <= 22; ++k) {
        QCOMPARE(w->Label4[k]->parentWidget(), w->Picture3);
        // Label k sits (k - 1) × 380 twips from the left; label 22 is at 21 × 380 = 7980 twips.
        // Each one takes its font from the unused Label4[0].
        QCOMPARE(w->Label4[k]->pos(), QPoint(zu::px((k - 1) * 380), 0));
        QCOMPARE(w->Label4[k]->font(), w->Label4[0]->font());
    }
    // The last label must end inside Picture3, so the whole page is visible.
    QVERIFY(w->Label4[22]->geometry().right() < w->Picture3->width());
}

// With "de": page 1 holds exact hits 1 to 22; page 2 holds the 8 left over, then 14 prefix hits;
// page 3 holds the other 30 - 14 = 16 prefix hits; page 4 is empty.
void TestFinderWindow::pagesLeaveNoStaleLabels()
{
    Window w(true);
    click(w->Command5['D' - 'A']);
    click(w->Command5['E' - 'A']);
    QCOMPARE(w.row().size(), 22);
    // Page 2: the last 8 exact hits, then the prefix pass from the start.
    click(w->Command9[1]);
    QCOMPARE(w.row().size(), 22);
    // Index 8 is the first prefix hit, and the prefix pass starts again at 的.
    QCOMPARE(w.row().at(8), QStringLiteral("的"));
    click(w->Command9[1]);
    QCOMPARE(w.row().size(), 16);
    click(w->Command9[1]);
    // Paging past the end empties the row but keeps the input.
    QVERIFY(w.row().isEmpty());
    QCOMPARE(w->Label1->text(), QStringLiteral("de"));
    // PageUp from the empty page brings back a row that starts with 的.
    click(w->Command9[0]);
    QCOMPARE(w.row().first(), QStringLiteral("的"));
}

// Keys only reach the finder once the window is shown and active.
void TestFinderWindow::letterKeysFindAndDigitsPick()
{
    Window w(true);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    click(w->Picture3); // the keyboard leaves the query box for the finder
    for (Qt::Key k : {Qt::Key_Z, Qt::Key_H, Qt::Key_O, Qt::Key_N, Qt::Key_G})
        w.key(k);
    QCOMPARE(w->Label1->text(), QStringLiteral("zhong"));
    QCOMPARE(w.row(), chars("中众"));
    // Digit 1 picks label 1.
    w.key(Qt::Key_1);
    QCOMPARE(w->Text1->text(), QStringLiteral("中"));
    QCOMPARE(w.yellow(), QList<int>{1});
    // With two candidates, 3 changes neither the pick nor the mark.
    w.key(Qt::Key_3); // there is no third candidate
    QCOMPARE(w->Text1->text(), QStringLiteral("中"));
    QCOMPARE(w.yellow(), QList<int>{1});
    // Backspace after the pick shortens the same input.
    w.key(Qt::Key_Backspace);
    QCOMPARE(w->Label1->text(), QStringLiteral("zhon"));
    // A new input, paged with Page Down and Page Up; 0 picks the tenth.
    for (int i = 0; i < 4; ++i)
        w.key(Qt::Key_Backspace);
    w.key(Qt::Key_D);
    w.key(Qt::Key_E);
    w.key(Qt::Key_PageDown);
    QCOMPARE(w.row().first(), QString(QChar(char16_t(0x5000 + 20)))); // entry 22
    w.key(Qt::Key_PageUp);
    QCOMPARE(w.row().first(), QStringLiteral("的"));
    // 0 stands for the tenth label, index 9 of the row.
    w.key(Qt::Key_0);
    QCOMPARE(w->Text1->text(), w.row().at(9));
}

void TestFinderWindow::strokeKeys()
{
    Window w(false);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    // A stroke followed by Command6 leaves the input empty before the keys are typed.
    click(w->Command3[0]);
    click(w->Command6);
    // S, Z, H and N give 丨, 乙, 一 and 丶, as the Label1 check shows; these eight strokes are exactly
    // those of 国.
    for (Qt::Key k : {Qt::Key_S, Qt::Key_Z, Qt::Key_H, Qt::Key_H, Qt::Key_S, Qt::Key_H, Qt::Key_N, Qt::Key_H})
        w.key(k);
    QCOMPARE(w->Label1->text(), QStringLiteral("丨乙一一丨一丶一"));
    QCOMPARE(w.row(), chars("国"));
    w.key(Qt::Key_A); // not a stroke key: nothing happens
    w.key(Qt::Key_P);
    // P adds 丿; the ignored A added nothing.
    QCOMPARE(w->Label1->text(), QStringLiteral("丨乙一一丨一丶一丿"));
}

void TestFinderWindow::keysInTextBoxesStayThere()
{
    // The typing edition, so Text2 is a pad that takes typed text.
    Window w(true, true);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    click(w->Command5['D' - 'A']);
    w->Text1->setFocus();
    // In the line edit, letters, PageDown, digits and Backspace go to the box and leave the
    // finder's "d" and its first page untouched.
    for (Qt::Key k : {Qt::Key_E, Qt::Key_PageDown, Qt::Key_1, Qt::Key_Backspace})
        w.key(k);
    QCOMPARE(w->Label1->text(), QStringLiteral("d"));
    QCOMPARE(w.row().first(), QStringLiteral("的"));
    w->Text2->setFocus();
    for (Qt::Key k : {Qt::Key_E, Qt::Key_PageDown, Qt::Key_2, Qt::Key_PageUp})
        w.key(k);
    QCOMPARE(w->Label1->text(), QStringLiteral("d"));
    QCOMPARE(w.row().first(), QStringLiteral("的"));
    // Only e and 2 go into the text; PageDown and PageUp move the cursor and add nothing.
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("e2"));
}

void TestFinderWindow::typingEditionAppendsPicks()
{
    // Typing edition: each pick goes onto the end of Text2, after what is already there.
    Window w(true, true);
    w->Text2->setPlainText(QStringLiteral("我"));
    click(w->Command5['D' - 'A']);
    click(w->Command5['E' - 'A']);
    click(w->Label4[1]);
    click(w->Label4[2]);
    // Label 1 is 的 and label 2 is 得, appended in the order they were clicked.
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("我的得"));
    // Text1 shows only the latest pick, and only its label stays marked.
    QCOMPARE(w->Text1->text(), QStringLiteral("得"));
    QCOMPARE(w.yellow(), QList<int>{2});
}

void TestFinderWindow::teachingEditionLeavesPad()
{
    // Teaching edition: a pick fills Text1 and marks the label, but Text2 keeps its text.
    Window w(true, false);
    w->Text2->setPlainText(QStringLiteral("我"));
    click(w->Command5['D' - 'A']);
    click(w->Label4[2]);
    QCOMPARE(w->Text1->text(), QStringLiteral("得"));
    QCOMPARE(w->Text2->toPlainText(), QStringLiteral("我"));
    QCOMPARE(w.yellow(), QList<int>{2});
}

void TestFinderWindow::pickThenLetterStartsUnmarked()
{
    // After a pick, the next letter starts a new input ("z", not "dz") and the row carries no
    // mark.
    Window w(true);
    click(w->Command5['D' - 'A']);
    click(w->Label4[1]);
    click(w->Command5['Z' - 'A']);
    QCOMPARE(w->Label1->text(), QStringLiteral("z"));
    QCOMPARE(w.row(), chars("中众"));
    QVERIFY(w.yellow().isEmpty());
}

void TestFinderWindow::modeSwitch_data()
{
    // tab is the Label2 index clicked: 0 is strokes, 1 is pinyin. The window starts on pinyin, so
    // the row with 1 clicks the tab already shown.
    QTest::addColumn<bool>("withInput");
    QTest::addColumn<int>("tab");
    QTest::newRow("to strokes, with input") << true << 0;
    QTest::newRow("to strokes, without input") << false << 0;
    QTest::newRow("same tab, with input") << true << 1;
}

void TestFinderWindow::modeSwitch()
{
    QFETCH(bool, withInput);
    QFETCH(int, tab);
    Window w(true);
    // withInput leaves a typed "d" and a pick in place before the click, so the test checks that
    // both are cleared.
    if (withInput) {
        click(w->Command5['D' - 'A']);
        click(w->Label4[1]);
    }
    // Each case clears the input, the row and the pick flag, even when the tab does not change.
    click(w->Label2[tab]);
    QVERIFY(w->Label1->text().isEmpty());
    QVERIFY(w.row().isEmpty());
    QVERIFY(w->finder.finderInput.isEmpty());
    QVERIFY(!w->finder.pickedFlag);
    // Picture2 is hidden on the strokes tab only; the saved setting and the picture in Image1
    // follow the tab.
    QCOMPARE(w->Picture2->isHidden(), tab == 0);
    QCOMPARE(w.setting("bihuayes"), QString::number(tab));
    QCOMPARE(w->Image1->picture().toImage(), w->Image3[tab].toImage());
    // The new mode's buttons search the new table.
    if (tab == 0)
        click(w->Command3[0]);
    else
        click(w->Command5['Z' - 'A']);
    // 一 is the exact stroke match for 一; 中 is the first "z" entry in the pinyin table.
    QCOMPARE(w.row().first(), tab == 0 ? QStringLiteral("一") : QStringLiteral("中"));
}

// Command5[21] is the letter 'V' - 'A' = 21.
void TestFinderWindow::buttonsNameTheirKeys()
{
    Window w(false);
    QVERIFY(w->Command3[2]->toolTip().contains(u'P'));
    QVERIFY(w->Command5[21]->toolTip().contains(u'V'));
    QVERIFY(w->Command6->toolTip().contains(QStringLiteral("Backspace")));
    QVERIFY(w->Command9[0]->toolTip().contains(QStringLiteral("PageUp")));
    QVERIFY(w->Command9[1]->toolTip().contains(QStringLiteral("PageDown")));
    click(w->Command3[0]);
    // After a search, each candidate label names the digit key that picks it.
    QCOMPARE(w->Label4[2]->toolTip(), QStringLiteral("键盘 2"));
}

// The program's own tables, as compiled into the build folder: in the typing
// edition, 的 and then 得 picked from the page of "de".
void TestFinderWindow::realTablesTypingEdition()
{
    // ZU_BUILD_DIR is defined by the build; the test runs only when the real tables were built
    // there.
    const auto strings = zu::StringTables::fromDirectory(QStringLiteral(ZU_BUILD_DIR "/strings"));
    if (strings.pinyinTable().isEmpty())
        QSKIP("the pinyin table has not been compiled");
    QTemporaryDir dir;
    QSettings(dir.filePath("settings.ini"), QSettings::IniFormat).setValue("wbdict/Teachyes", "1");
    MainWindow::Environment env;
    env.strings = strings;
    env.appDir = QStringLiteral(ZU_BUILD_DIR "/");
    env.settingsFile = dir.filePath("settings.ini");
    MainWindow w(env);
    // The settings file sets no tab, so the pinyin tab is clicked.
    click(w.Label2[1]);
    click(w.Command5['D' - 'A']);
    click(w.Command5['E' - 'A']);
    int de = 0, dei = 0;
    // Records the first label that holds each character on page 1; both must be found there.
    for (int k = 1; k <= 22 && w.Label4[k]; ++k) {
        if (!de && w.Label4[k]->text() == QStringLiteral("的"))
            de = k;
        if (!dei && w.Label4[k]->text() == QStringLiteral("得"))
            dei = k;
    }
    QVERIFY(de && dei);
    click(w.Label4[de]);
    click(w.Label4[dei]);
    QCOMPARE(w.Text2->toPlainText(), QStringLiteral("的得"));
    QCOMPARE(w.Text1->text(), QStringLiteral("得"));
    // Only the label of the last pick, 得, keeps the mark.
    for (int k = 1; k <= 22 && w.Label4[k]; ++k)
        QCOMPARE(w.Label4[k]->palette().color(QPalette::Window) == zu::kMarkColour, k == dei);
}

QTEST_MAIN(TestFinderWindow)
#include "tst_finderwindow.moc"
