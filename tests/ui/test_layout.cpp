// The window against its design: every control's place, size, caption, font,
// colours, pointer, initial visibility and stacking.
#include "WindowFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace zu;

namespace {

// Converts twips to pixels at 15 twips per pixel, rounded to the nearest; for example the window's
// 10680 twips give 712 px and 4560 give 304.
int px(int twips) { return qRound(twips / 15.0); }

// Controls by design name, "Command5(16)" for an element of an array.
QWidget *control(MainWindow &w, const QString &name)
{
    // Splits an element name such as "Command5(16)" into base "Command5" and index 16. A name
    // without parentheses keeps index 0, so "Label4" and "Label4(0)" reach the same element.
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto m = element.match(name);
    const QString base = m.hasMatch() ? m.captured(1) : name;
    const int i = m.hasMatch() ? m.captured(2).toInt() : 0;
    // The table is rebuilt on each call and its lambdas capture w and i by reference. Only the
    // entry for the requested base is invoked, so only that one array is indexed.
    const QHash<QString, std::function<QWidget *()>> table = {
        {"Image1", [&] { return w.Image1; }},      {"Label2", [&] { return w.Label2[i]; }},
        {"Text1", [&] { return w.Text1; }},        {"Label1", [&] { return w.Label1; }},
        {"Command6", [&] { return w.Command6; }},  {"Option1", [&] { return w.Option1[i]; }},
        {"Shape1", [&] { return w.Shape1; }},      {"Picture2", [&] { return w.Picture2; }},
        {"Command5", [&] { return w.Command5[i]; }}, {"Picture1", [&] { return w.Picture1; }},
        {"Command3", [&] { return w.Command3[i]; }}, {"Picture3", [&] { return w.Picture3; }},
        {"Label4", [&] { return w.Label4[i]; }},   {"Command9", [&] { return w.Command9[i]; }},
        {"Label6", [&] { return w.Label6[i]; }},   {"Label8", [&] { return w.Label8; }},
        {"Image7", [&] { return w.Image7[i]; }},   {"Label7", [&] { return w.Label7; }},
        {"Label3", [&] { return w.Label3; }},      {"Picture4", [&] { return w.Picture4; }},
        {"Image2", [&] { return w.Image2; }},      {"Text2", [&] { return w.Text2; }},
        {"Command8", [&] { return w.Command8; }},  {"Label5", [&] { return w.Label5[i]; }},
    };
    // An unknown base name gives nullptr, and tests such as geometry reject it with QVERIFY.
    return table.contains(base) ? table[base]() : nullptr;
}

// Returns the text of labels, of buttons (radio buttons included, through QAbstractButton) and of
// one-line and plain-text editors. Any other widget yields an empty string, so a row for a picture
// box could only match an empty caption.
QString caption(QWidget *c)
{
    if (auto *l = qobject_cast<QLabel *>(c))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(c))
        return e->toPlainText();
    return {};
}

} // namespace

// One window is created in initTestCase and shared by every test function. QtTest runs the slots
// in declaration order, so changes made by one test, such as keyLines moving Line6[2], are still
// there for the tests after it.
class LayoutTest : public QObject {
    Q_OBJECT

    test::WindowFixture fixture;
    // Owned by the test object. It comes from the fixture and lives for the whole run.
    std::unique_ptr<MainWindow> window;

private slots:
    void initTestCase() { window = fixture.start(); }

    void windowFrame()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("zu五笔助手"));
        // 10680 × 8250 twips gives 712 × 550 px.
        QCOMPARE(window->size(), QSize(px(10680), px(8250)));
        QCOMPARE(window->minimumSize(), window->maximumSize()); // fixed size
        QVERIFY(!window->windowIcon().isNull());
        // Only the first family is checked, and it only has to begin with this prefix.
        QVERIFY(window->font().families().first().startsWith(QStringLiteral("Noto Serif CJK")));
    }

    // Place and size in twips; width -1 for controls that take their caption's size.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Each data row is named after its control, so a failure is reported by design name.
        auto row = [](const QString &name, int l, int t, int w, int h) {
            QTest::newRow(qPrintable(name)) << name << l << t << w << h;
        };
        row("Image1", 420, 270, 2610, 420);
        row("Label2(0)", 645, 345, -1, -1);
        row("Label2(1)", 1950, 345, -1, -1);
        row("Text1", 3120, 270, 615, 375);
        row("Label1", 3860, 270, -1, -1);
        row("Command6", 7920, 240, 810, 405);
        row("Option1(0)", 8940, 210, 1455, 255);
        row("Option1(1)", 8940, 450, 1455, 210);
        row("Shape1", 435, 690, 9810, 2205);
        row("Picture2", 765, 900, 9255, 1455);
        row("Picture1", 600, 900, 9375, 1335);
        for (int i = 0; i < 5; ++i)
            row(QStringLiteral("Command3(%1)").arg(i), 1320 + 1440 * i, 240, 1200, 800);
        row("Picture3", 780, 2535, 8475, 330);
        row("Label4(0)", 0, 0, 330, 315);
        row("Command9(0)", 9255, 2505, 420, 375);
        row("Command9(1)", 9660, 2505, 375, 375);
        for (int k = 0; k < 4; ++k)
            row(QStringLiteral("Label6(%1)").arg(k), 720, 3150 + 360 * k, -1, -1);
        row("Label8", 1320, 3090, -1, -1);
        for (int k = 0; k < 4; ++k)
            row(QStringLiteral("Image7(%1)").arg(k), 1320 + 240 * k, 3480, 255, 255);
        row("Label7", 1320, 3810, -1, -1);
        row("Label3", 1320, 4245, -1, -1);
        row("Picture4", 3600, 2940, 6480, 1605);
        row("Image2", 435, 4560, 9795, 3180);
        row("Text2", 435, 2910, 9790, 4830);
        row("Command8", 8760, 7020, 1095, 495);
        row("Label5(0)", 420, 7860, -1, -1);
        row("Label5(1)", 7905, 7860, -1, -1);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget *c = control(*window, name);
        QVERIFY(c);
        // pos() is relative to the parent widget, so rows such as Label4(0) at 0,0 are in their
        // container's coordinates, not the window's.
        QCOMPARE(c->pos(), QPoint(px(left), px(top)));
        // Size is compared only when width is non-negative; height is never checked on its own.
        if (width >= 0)
            QCOMPARE(c->size(), QSize(px(width), px(height)));
    }

    // The letter keypad, a QWERTY layout of 615 × 450-twip keys.
    void letterKeys()
    {
        const QStringList rows = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
        const int lefts[3] = {1080, 1440, 1800};
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < rows[r].size(); ++k) {
                // Command5 is indexed by alphabet position (A=0 … Z=25), not by keypad order. For
                // example 'S' in row 1 at k=1 gives i=18 and a left of 1440 + 720 = 2160 twips,
                // which is 144 px; its top is 480 twips, 32 px; its size is 41 × 30 px.
                const int i = rows[r][k].unicode() - 'A';
                QPushButton *key = window->Command5[i];
                QCOMPARE(key->parentWidget(), window->Picture2);
                QCOMPARE(key->text(), QString(QChar('A' + i)));
                // Rows are 480 twips apart, and each row starts 360 twips further right than the
                // one above.
                QCOMPARE(key->geometry(), QRect(px(lefts[r] + 720 * k), px(480 * r), px(615), px(450)));
                QCOMPARE(key->font().pointSizeF(), 14.25);
                // Visible relative to Picture2, even though Picture2 itself starts hidden (see
                // initialVisibility).
                QVERIFY(key->isVisibleTo(window->Picture2));
            }
        }
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label2(0)") << "Label2(0)" << "笔划查字";
        QTest::newRow("Label2(1)") << "Label2(1)" << "拼音查字";
        QTest::newRow("Command6") << "Command6" << "←退格";
        QTest::newRow("Option1(0)") << "Option1(0)" << "五笔教学版";
        QTest::newRow("Option1(1)") << "Option1(1)" << "打字录入版";
        QTest::newRow("Command3(0)") << "Command3(0)" << "一";
        QTest::newRow("Command3(1)") << "Command3(1)" << "丨";
        QTest::newRow("Command3(2)") << "Command3(2)" << "丿";
        QTest::newRow("Command3(3)") << "Command3(3)" << "丶";
        QTest::newRow("Command3(4)") << "Command3(4)" << "乙";
        QTest::newRow("Label4(0)") << "Label4(0)" << "国";
        QTest::newRow("Command9(0)") << "Command9(0)" << "|←";
        QTest::newRow("Command9(1)") << "Command9(1)" << "→";
        QTest::newRow("Label6(0)") << "Label6(0)" << "编码：";
        QTest::newRow("Label6(1)") << "Label6(1)" << "拆分：";
        QTest::newRow("Label6(2)") << "Label6(2)" << "拼音：";
        QTest::newRow("Label6(3)") << "Label6(3)" << "百度：";
        QTest::newRow("Command8") << "Command8" << "剪 切";
        // These controls start with no text.
        for (const char *empty : {"Text1", "Label1", "Label8", "Label7", "Label3", "Text2"})
            QTest::newRow(empty) << empty << "";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // The global qualifier is needed because the fetched local QString named caption hides the
        // helper function.
        QCOMPARE(::caption(control(*window, name)), caption);
    }

    // Point size, bold, text colour and (when filled) background colour.
    void looks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        // A default-constructed QColor is invalid. As text colour it means "not checked"; as
        // background it means "no filled background".
        const QColor none;
        const QColor panel(248, 253, 254);
        QTest::newRow("Label2(0)") << "Label2(0)" << 12.0 << false << QColor(Qt::black) << none;
        QTest::newRow("Text1") << "Text1" << 15.0 << true << QColor(255, 128, 0) << QColor(Qt::white);
        QTest::newRow("Label1") << "Label1" << 18.0 << false << QColor(0, 192, 0) << QColor(192, 255, 192);
        QTest::newRow("Option1(0)") << "Option1(0)" << 10.5 << false << QColor(0, 128, 128) << QColor(Qt::white);
        QTest::newRow("Option1(1)") << "Option1(1)" << 10.5 << false << QColor(0, 128, 128) << QColor(Qt::white);
        QTest::newRow("Command3(2)") << "Command3(2)" << 21.75 << true << none << none;
        QTest::newRow("Label4(0)") << "Label4(0)" << 15.75 << true << QColor(0, 128, 0) << panel;
        QTest::newRow("Picture1") << "Picture1" << 9.0 << false << none << panel;
        QTest::newRow("Picture2") << "Picture2" << 9.0 << false << none << panel;
        QTest::newRow("Picture3") << "Picture3" << 9.0 << false << none << panel;
        QTest::newRow("Label6(3)") << "Label6(3)" << 10.5 << false << none << none;
        QTest::newRow("Label8") << "Label8" << 14.25 << false << none << none;
        QTest::newRow("Label7") << "Label7" << 14.25 << false << none << none;
        QTest::newRow("Label3") << "Label3" << 9.0 << false << QColor(0, 0, 255) << none;
        QTest::newRow("Text2") << "Text2" << 12.0 << false << none << QColor(Qt::white);
        QTest::newRow("Command8") << "Command8" << 10.5 << false << none << none;
        QTest::newRow("Label5(0)") << "Label5(0)" << 9.0 << false << QColor(128, 128, 128) << none;
        QTest::newRow("Label5(1)") << "Label5(1)" << 9.0 << false << QColor(0, 192, 0) << none;
    }
    void looks()
    {
        QFETCH(QString, name);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QWidget *c = control(*window, name);
        QCOMPARE(c->font().pointSizeF(), points);
        QCOMPARE(c->font().bold(), bold);
        // The text colour is read through the widget's own foregroundRole, whichever role that is
        // for the widget type.
        if (text.isValid())
            QCOMPARE(c->palette().color(c->foregroundRole()), text);
        // A filled background requires autoFillBackground. Without a background, only labels are
        // required not to fill; other widgets are not checked.
        if (background.isValid()) {
            QVERIFY(c->autoFillBackground());
            QCOMPARE(c->palette().color(c->backgroundRole()), background);
        } else if (qobject_cast<QLabel *>(c)) {
            QVERIFY2(!c->autoFillBackground(), "labels without a background are transparent");
        }
    }

    // Label3 and Label5(1) are underlined and Label5(0) is not, although handPointer_data gives
    // all three the hand pointer.
    void underlinedLinks()
    {
        QVERIFY(window->Label3->font().underline());
        QVERIFY(window->Label5[1]->font().underline());
        QVERIFY(!window->Label5[0]->font().underline());
    }

    void tooltip() { QCOMPARE(window->Text1->toolTip(), QStringLiteral("直接输入或粘贴汉字查询")); }

    void handPointer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hand");
        for (const char *hand : {"Label2(0)", "Label2(1)", "Command6", "Option1(0)", "Option1(1)", "Command5(0)",
                                 "Command5(25)", "Command3(0)", "Command3(4)", "Label4(0)", "Command9(0)",
                                 "Command9(1)", "Label3", "Label5(0)", "Label5(1)"})
            QTest::newRow(hand) << hand << true;
        for (const char *arrow : {"Text1", "Label1", "Text2", "Command8", "Label6(0)", "Image2"})
            QTest::newRow(arrow) << arrow << false;
    }
    void handPointer()
    {
        QFETCH(QString, name);
        QFETCH(bool, hand);
        QWidget *c = control(*window, name);
        // WA_SetCursor is also required because cursor() reports the parent's cursor when none was
        // set. A widget that only inherits a hand cursor therefore counts as arrow.
        QCOMPARE(c->testAttribute(Qt::WA_SetCursor) && c->cursor().shape() == Qt::PointingHandCursor, hand);
    }

    void frameLines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QLine>("twips");
        QTest::newRow("Line1") << 1 << QLine(420, 675, 420, 7755);
        QTest::newRow("Line2") << 2 << QLine(420, 7740, 10230, 7740);
        QTest::newRow("Line3") << 3 << QLine(10230, 675, 10230, 7755);
        QTest::newRow("Line4") << 4 << QLine(420, 2880, 10230, 2880);
        QTest::newRow("Line5") << 5 << QLine(3030, 675, 10230, 675);
    }
    void frameLines()
    {
        QFETCH(int, line);
        QFETCH(QLine, twips);
        const LineControl *lines[] = {window->Line1, window->Line2, window->Line3, window->Line4, window->Line5};
        // line is 1-based, so line - 1 picks Line1 to Line5 from the array.
        const LineControl *l = lines[line - 1];
        // The expected line is in pixels. For example Line4, from (420,2880) to (10230,2880)
        // twips, becomes (28,192) to (682,192).
        QCOMPARE(l->line(), QLineF(px(twips.x1()), px(twips.y1()), px(twips.x2()), px(twips.y2())));
        QCOMPARE(l->colour(), QColor(200, 211, 222));
        QVERIFY(l->isVisibleTo(window.get()));
    }

    // All four Line6 lines start hidden and 2 px wide. Each begins at y = 304 px, which is
    // Image2's top of 4560 twips in geometry_data.
    void keyLines()
    {
        const QColor colours[4] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255), QColor(255, 0, 255)};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(window->Line6[k]->colour(), colours[k]);
            QCOMPARE(window->Line6[k]->lineWidth(), 2);
            QVERIFY(window->Line6[k]->isHidden());
            QCOMPARE(window->Line6[k]->line().y1(), 4560 / 15.0);
        }
        // A line is drawn where it is put, in window coordinates.
        window->Line6[2]->setLine(QLineF(300, 304, 120, 410));
        // The points (300,304) and (120,410) span x 120–300 and y 304–410. As an inclusive QRect
        // that is 181 × 107 from (120,304), and the line widget's geometry must cover it.
        QVERIFY(window->Line6[2]->geometry().contains(QRect(120, 304, 181, 107)));
        // Mouse events pass through the line, so clicks reach the controls beneath it.
        QVERIFY(window->Line6[2]->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void initialVisibility_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");
        for (const char *hidden : {"Picture2", "Label4(0)", "Text2", "Command8"})
            QTest::newRow(hidden) << hidden << false;
        for (const char *shown : {"Image1", "Label2(0)", "Label2(1)", "Text1", "Command6", "Option1(0)", "Option1(1)",
                                  "Shape1", "Picture1", "Picture3", "Command9(0)", "Command9(1)", "Label6(0)",
                                  "Label6(3)", "Image7(0)", "Image7(3)", "Picture4", "Image2", "Label5(0)",
                                  "Label5(1)"})
            QTest::newRow(shown) << shown << true;
    }
    void initialVisibility()
    {
        QFETCH(QString, name);
        QFETCH(bool, visible);
        QWidget *c = control(*window, name);
        // isVisibleTo the parent reflects the control's own hidden flag, whether or not the window
        // itself has been shown.
        QCOMPARE(c->isVisibleTo(c->parentWidget()), visible);
        // Each row also checks that Option1(0) starts selected and that Label4 elements 1–22 do
        // not yet exist; only template element 0 is created up front.
        QVERIFY(window->Option1[0]->isChecked());
        for (int i = 1; i <= 22; ++i)
            QVERIFY(!window->Label4[i]);
    }

    // Where controls overlap, the first one lies above the second.
    void stacking_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("letter keypad over stroke keypad") << "Picture2" << "Picture1";
        QTest::newRow("cut button over pad") << "Command8" << "Text2";
        QTest::newRow("tab captions over tab picture") << "Label2(0)" << "Image1";
        QTest::newRow("pad over keyboard") << "Text2" << "Image2";
        QTest::newRow("strip over shape") << "Picture3" << "Shape1";
        QTest::newRow("labels over shape") << "Label1" << "Shape1";
    }
    void stacking()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        // Siblings later in children() are painted above earlier ones, so a higher index means on
        // top. indexOf gives -1 for a widget that is not a direct child of the window.
        const QObjectList order = window->children();
        QVERIFY(order.indexOf(control(*window, upper)) > order.indexOf(control(*window, lower)));
    }

    void keyLinesLieAboveTheKeyboard()
    {
        const QObjectList order = window->children();
        for (LineControl *line : window->Line6)
            QVERIFY(order.indexOf(line) > order.indexOf(window->Image2));
        // The horizontal frame line Line4 must also lie above Shape1.
        QVERIFY(order.indexOf(window->Line4) > order.indexOf(window->Shape1));
    }

    // Windowed controls lie above every label, image, line and the shape.
    void windowedAboveWindowless()
    {
        const QObjectList order = window->children();
        // The starting values let a window with no windowless children, or no windowed ones, pass.
        qsizetype highestWindowless = -1, lowestWindowed = order.size();
        for (qsizetype i = 0; i < order.size(); ++i) {
            QObject *o = order[i];
            // QLabel is tested before the generic QWidget cast, so labels never count as windowed.
            // Children that are not widgets count as neither kind.
            if (qobject_cast<QLabel *>(o) || qobject_cast<LineControl *>(o) || qobject_cast<ShapeBox *>(o))
                highestWindowless = i;
            else if (qobject_cast<QWidget *>(o))
                lowestWindowed = qMin(lowestWindowed, i);
        }
        QVERIFY(highestWindowless < lowestWindowed);
    }

    void tabPictures()
    {
        // Image3 holds pixmaps, and each must be 174 × 28.
        for (const QPixmap &tab : window->Image3)
            QCOMPARE(tab.size(), QSize(174, 28));
        // The first two pixmaps are compared as QImage pixel data and must differ.
        QVERIFY(window->Image3[0].toImage() != window->Image3[1].toImage());
    }

    void candidateLabelsCopyTheTemplate()
    {
        // CreateCandidateLabel(i) fills Label4[i] with a copy of template Label4[0]: the same
        // text, size and font, the panel background from looks_data and a hand cursor, parented to
        // Picture3.
        AutoLabel *c = window->CreateCandidateLabel(5);
        QVERIFY(c);
        QCOMPARE(window->Label4[5], c);
        QCOMPARE(c->parentWidget(), window->Picture3);
        QCOMPARE(c->text(), QStringLiteral("国"));
        QCOMPARE(c->size(), window->Label4[0]->size());
        QCOMPARE(c->font(), window->Label4[0]->font());
        QCOMPARE(c->palette().color(QPalette::Window), QColor(248, 253, 254));
        QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
        // Index 0, the template, and 23 both give null, matching the range 1–22 checked in
        // initialVisibility.
        QVERIFY(!window->CreateCandidateLabel(0));
        QVERIFY(!window->CreateCandidateLabel(23));
        // Destroying clears the slot, and destroying an empty slot again must not fail.
        window->DestroyCandidateLabel(5);
        QVERIFY(!window->Label4[5]);
        window->DestroyCandidateLabel(5); // one that does not exist
    }
};

// QTEST_MAIN supplies main and the application object. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
