/*
 * Builds the main window's controls at fixed positions, connects their signals to the design-named
 * handlers, and manages candidate labels copied from a hidden template. The constructor's order is
 * needed: ConnectEvents uses the pointers BuildControls fills in. padFile is set only after
 * Form_Load, just before RestorePad reads it. Closing the window saves the pad first. The event
 * filter sends mouse releases on the query box and double-clicks on the component strip to their
 * handlers and consumes them.
 */
#include "ui/MainWindow.h"

#include "data/StrokeFile.h"

#include "practice/ProgressStore.h"
#include "ui/AnalysisArea.h"
#include "ui/Palette.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"
#include "ui/practice/PracticeWindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zu {
namespace {

// The window's fixed client size; setFixedSize in the constructor applies it, so the absolute
// positions given to every control below never need a layout.
constexpr QSize kClientSize(px(10680), px(8250));

// The text colour goes to all three text roles, so labels, line edits and buttons all take it. The
// background is applied only when a valid colour is passed, and auto-fill is turned on then,
// because a child widget leaves its background unpainted without it.
void setColours(QWidget *w, const QColor &text, const QColor &background = QColor())
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::Base, background);
        pal.setColor(QPalette::Button, background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// Only the Window role changes, for plain panels and the window itself; Base and Button keep their
// colours.
void setBackground(QWidget *w, const QColor &background)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

AutoLabel *label(QWidget *parent, int left, int top, const QString &caption, const QFont &font)
{
    auto *l = new AutoLabel(parent);
    l->setFont(font);
    l->move(px(left), px(top));
    l->setText(caption);
    return l;
}

// Buttons take focus only by Tab, not by a mouse click, so pressing a keypad button leaves
// keyboard focus on the widget that had it.
QPushButton *button(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font)
{
    auto *b = new QPushButton(caption, parent);
    b->setFont(font);
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

void setUnderline(QWidget *w)
{
    QFont f = w->font();
    f.setUnderline(true);
    w->setFont(f);
}

void setHand(QWidget *w) { w->setCursor(Qt::PointingHandCursor); }

} // namespace

MainWindow::MainWindow(const Environment &environment, QWidget *parent)
    : QWidget(parent),
      settings(environment.settingsFile),
      strings(environment.strings),
      putOnClipboard(PutTextOnClipboard),
      progressFile(environment.progressFile),
      typeAlongFile(environment.typeAlongFile)
{
    programData.appDir = environment.appDir;
    setWindowTitle(QStringLiteral("zu五笔助手"));
    setWindowIcon(WindowIcon());
    setFont(SongFont(9));
    setBackground(this, Qt::white);
    setFixedSize(kClientSize);

    // ConnectEvents needs the controls made here, so building must come first.
    BuildControls();
    ConnectEvents();
    SetUpWritingPlayer();
    SetUpFinderKeys();
    BuildPractice();
    Form_Load();
    // Set after Form_Load and just before RestorePad, which reads the kept pad text from this
    // path.
    padFile = environment.padFile;
    RestorePad();
}

MainWindow::~MainWindow()
{
    // The pad is written before anything is torn down; the result is ignored, because destruction
    // goes on either way.
    SavePad();
    // The practice window uses this window's data and settings: it goes first.
    delete practiceWindow;
    practiceWindow = nullptr;
}

// Controls are created from the bottom of the stack to its top: the shape, the
// pictures and the frame lines first, then each area's labels and lines; the
// windowed controls (panels, boxes, buttons) are raised above them at the end.
void MainWindow::BuildControls()
{
    Shape1 = new ShapeBox(this);
    Shape1->setGeometry(twipsRect(435, 690, 9810, 2205));
    Shape1->setFillColour(Qt::white);

    Image1 = new ImageBox(this, true);
    Image1->setGeometry(twipsRect(420, 270, 2610, 420));
    Image2 = new ImageBox(this, true);
    Image2->setGeometry(KeyboardPictureRect());
    // Drawn for the screen's pixels, so that they stay sharp on a scaled screen.
    const qreal dpr = devicePixelRatioF();
    // The keyboard and root sheet are rendered for the screen's device pixel ratio. For example,
    // at ratio 2 each logical pixel gets two image pixels per side.
    Image2->setPicture(QPixmap::fromImage(SharpImage(QStringLiteral(":/pictures/keyboard.png"), dpr)));
    Image3 = {TabPicture(0, dpr), TabPicture(1, dpr)};
    PictureClip2 = SharpImage(QStringLiteral(":/pictures/rootsheet.png"), dpr);

    // Each frame line is a one-wide black LineControl between two points given in the same units
    // as twipsRect.
    auto frameLine = [this](int x1, int y1, int x2, int y2) {
        auto *line = new LineControl(this, Qt::black, 1);
        line->setLine(QLineF(twipsPoint(x1, y1), twipsPoint(x2, y2)));
        return line;
    };
    Line1 = frameLine(420, 675, 420, 7755);
    Line3 = frameLine(10230, 675, 10230, 7755);
    Line5 = frameLine(3030, 675, 10230, 675);
    Line4 = frameLine(420, 2880, 10230, 2880);
    Line2 = frameLine(420, 7740, 10230, 7740);

    // The areas are built after the frame lines, and later siblings stack above earlier ones, so
    // their labels lie over the lines.
    BuildFinderArea();
    BuildAnalysisArea();
    BuildTypingAndFrame();

    // Windowed controls lie above the labels, images and lines, in this order
    // among themselves (the letter keypad over the stroke keypad, the cut
    // button over the typing pad).
    for (QWidget *windowed : {Picture1, Picture2, Picture3, static_cast<QWidget *>(Text1),
                              static_cast<QWidget *>(Command6), static_cast<QWidget *>(Option1[0]),
                              static_cast<QWidget *>(Option1[1]), static_cast<QWidget *>(Command9[0]),
                              static_cast<QWidget *>(Command9[1]), static_cast<QWidget *>(Picture4),
                              static_cast<QWidget *>(Text2), static_cast<QWidget *>(Command8)})
        windowed->raise();
}

void MainWindow::BuildFinderArea()
{
    Label2[0] = label(this, 645, 345, QStringLiteral("笔划查字"), SongFont(12));
    Label2[1] = label(this, 1950, 345, QStringLiteral("拼音查字"), SongFont(12));
    for (AutoLabel *tab : Label2) {
        setColours(tab, Qt::black);
        setHand(tab);
    }

    Label1 = label(this, 3860, 270, QString(), SongFont(18));
    setColours(Label1, QColor(0, 192, 0), QColor(192, 255, 192));

    // Picture1 (strokes) first: the letter keypad Picture2 lies above it.
    Picture1 = new QWidget(this);
    Picture1->setGeometry(twipsRect(600, 900, 9375, 1335));
    setBackground(Picture1, Qt::white);
    static const char16_t strokes[5] = {u'一', u'丨', u'丿', u'丶', u'乙'};
    for (int i = 0; i < 5; ++i) {
        // Stroke button i starts at 1320 + 1440·i. For example, 乙 (i = 4) starts at 7080, and each
        // button is 1200 wide, leaving a gap of 240.
        Command3[i] = button(Picture1, twipsRect(1320 + 1440 * i, 240, 1200, 800),
                             QString(QChar(strokes[i])), SongFont(21.75, true));
        setHand(Command3[i]);
    }

    Picture2 = new QWidget(this);
    Picture2->setGeometry(twipsRect(765, 900, 9255, 1455));
    setBackground(Picture2, Qt::white);
    // QWERTY rows: each row's first key, its left edge and its top.
    const struct { const char *keys; int left; int top; } rows[3] = {
        {"QWERTYUIOP", 1080, 0}, {"ASDFGHJKL", 1440, 480}, {"ZXCVBNM", 1800, 960}};
    for (const auto &row : rows) {
        for (int k = 0; row.keys[k]; ++k) {
            // Command5 is indexed by letter, not by position in its row. Q, the first key of the
            // top row, goes into Command5[16] ('Q' − 'A'). Keys step 720 right, so W's left edge
            // is 1080 + 720 = 1800.
            const int i = row.keys[k] - 'A';
            Command5[i] = button(Picture2, twipsRect(row.left + 720 * k, row.top, 615, 450),
                                 QString(QChar(u'A' + i)), SongFont(14.25));
            setHand(Command5[i]);
        }
    }
    // The letter keypad starts hidden, which leaves the stroke keypad beneath it visible.
    Picture2->hide();

    Picture3 = new QWidget(this);
    Picture3->setGeometry(twipsRect(780, 2535, 8475, 330));
    setBackground(Picture3, Qt::white);
    Label4[0] = new AutoLabel(Picture3, false);
    // Every style set on this template is copied by CreateCandidateLabel, so a change to how
    // candidates look belongs here.
    Label4[0]->setFont(SongFont(15.75, true));
    Label4[0]->setGeometry(twipsRect(0, 0, 330, 315));
    Label4[0]->setAlignment(Qt::AlignCenter);
    Label4[0]->setText(QStringLiteral("国"));
    setColours(Label4[0], QColor(0, 128, 0), Qt::white);
    setHand(Label4[0]);
    Label4[0]->hide();

    Text1 = new QLineEdit(this);
    Text1->setGeometry(twipsRect(3120, 270, 615, 375));
    Text1->setFont(SongFont(15, true));
    Text1->setTextMargins(0, 0, 0, 0);
    setColours(Text1, QColor(255, 128, 0), Qt::white);
    Text1->setToolTip(QStringLiteral("直接输入或粘贴汉字查询"));

    Command6 = button(this, twipsRect(7920, 240, 810, 405), QStringLiteral("←退格"), SongFont(9));
    setHand(Command6);

    Option1[0] = new QRadioButton(QStringLiteral("五笔教学版"), this);
    Option1[0]->setGeometry(twipsRect(8940, 210, 1455, 255));
    Option1[1] = new QRadioButton(QStringLiteral("打字录入版"), this);
    Option1[1]->setGeometry(twipsRect(8940, 450, 1455, 210));
    for (QRadioButton *option : Option1) {
        option->setFont(SongFont(10.5));
        setColours(option, QColor(0, 128, 128), Qt::white);
        setHand(option);
    }
    Option1[0]->setChecked(true);

    // The first page button starts at 9255, exactly where the candidate strip ends (780 + 8475).
    Command9[0] = button(this, twipsRect(9255, 2505, 420, 375), QStringLiteral("|←"), SongFont(9));
    Command9[1] = button(this, twipsRect(9660, 2505, 375, 375), QStringLiteral("→"), SongFont(9));
    for (QPushButton *page : Command9)
        setHand(page);
}

void MainWindow::BuildAnalysisArea()
{
    // BuildAnalysisControls builds the controls on this window; this method only copies the
    // returned pointers into the design-named members the handlers use.
    const AnalysisControls c = BuildAnalysisControls(this);
    Label6 = c.captions;
    Label8 = c.code;
    otherCodes = c.otherCodes;
    Image7 = c.roots;
    Label7 = c.readings;
    Label3 = c.link;
    Line6 = c.lines;
    Picture4 = c.strip;
    analysisNote = c.note;
    codeNote = c.codeNote;
}

void MainWindow::BuildTypingAndFrame()
{
    // The typing pad and the cut button start hidden; ShowEdition decides later which edition's
    // controls appear.
    Text2 = new PadEdit(this);
    Text2->setGeometry(twipsRect(435, 2910, 9790, 4830));
    Text2->setFont(SongFont(12));
    setColours(Text2, Qt::black, Qt::white);
    Text2->hide();

    Command8 = button(this, twipsRect(8760, 7020, 1095, 495), QStringLiteral("剪 切"), SongFont(10.5));
    Command8->hide();

    Label5[0] = label(this, 420, 7860, QStringLiteral("zu五笔助手 · 五笔字型86版学习工具 · 说明与数据来源"),
                      SongFont(9));
    setColours(Label5[0], QColor(128, 128, 128));
    Label5[1] = label(this, 7905, 7860, QStringLiteral("免费使用，欢迎推荐给朋友"), SongFont(9));
    setColours(Label5[1], QColor(0, 192, 0));
    setUnderline(Label5[1]);
    for (AutoLabel *credit : Label5)
        setHand(credit);
}

void MainWindow::ConnectEvents()
{
    // Every connection lambda captures this. Lambdas for control arrays also capture the index by
    // value, so one handler learns which element fired.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    // Mouse releases on the query box are caught by eventFilter below.
    Text1->installEventFilter(this);
    connect(Label3, &AutoLabel::clicked, this, [this] { Label3_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        // clicked and released are separate signals, so a single mouse click on an edition option
        // can run both handlers.
        connect(Option1[i], &QRadioButton::released, this, [this, i] { Option1_MouseUp(i); });
        connect(Label2[i], &AutoLabel::clicked, this, [this, i] { Label2_Click(i); });
        connect(Command9[i], &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
        connect(Label5[i], &AutoLabel::clicked, this, [this, i] { Label5_Click(i); });
    }
    for (int i = 0; i < 5; ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    for (int i = 0; i < 26; ++i)
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The box has handled the click (caret, selection) before Text1_Click runs.
    if (watched == Text1 && event->type() == QEvent::MouseButtonRelease) {
        // The release is delivered to the box by hand here. Returning true then stops Qt from
        // delivering the same release a second time.
        Text1->event(event);
        Text1_Click();
        return true;
    }
    // A double-click on the strip opens the player and is consumed, so the strip itself does not
    // receive it.
    if (watched == Picture4 && event->type() == QEvent::MouseButtonDblClick) {
        OpenWritingPlayer();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

AutoLabel *MainWindow::CreateCandidateLabel(int index)
{
    // Index 0 is the template and indexes past the array have no slot; for these, nothing is made
    // and nullptr is returned.
    if (index < 1 || index >= int(Label4.size()))
        return nullptr;
    // A label already in the slot is hidden and scheduled for deletion first, so creating twice
    // never leaves two live labels for one index.
    DestroyCandidateLabel(index);
    const AutoLabel *tmpl = Label4[0];
    auto *candidate = new AutoLabel(Picture3, false);
    candidate->setFont(tmpl->font());
    candidate->setPalette(tmpl->palette());
    candidate->setAutoFillBackground(tmpl->autoFillBackground());
    candidate->setAlignment(tmpl->alignment());
    candidate->setCursor(tmpl->cursor());
    // The copy starts at the template's place in Picture3; placing it elsewhere is left to the
    // caller.
    candidate->setGeometry(tmpl->geometry());
    candidate->setText(tmpl->text());
    // The slot index is captured by value, so a click reports the index the label was made for.
    connect(candidate, &AutoLabel::clicked, this, [this, index] { Label4_Click(index); });
    Label4[index] = candidate;
    return candidate;
}

void MainWindow::DestroyCandidateLabel(int index)
{
    if (index < 1 || index >= int(Label4.size()) || !Label4[index])
        return;
    // The label may be the one whose click is being handled: let it finish.
    Label4[index]->hide();
    Label4[index]->deleteLater();
    // The slot is cleared at once, while the label itself goes later, so any lookup after this
    // sees nullptr.
    Label4[index] = nullptr;
}

} // namespace zu
