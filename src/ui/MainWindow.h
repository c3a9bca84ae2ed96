#pragma once
// The program's one window, Form1. Every control is a member named as in the
// window's design, so that the event handlers (spread over several files, one
// per area) read like the window's own code. Control arrays are std::arrays
// indexed like the design; their handlers receive the index.
//
// Handler files:
//   MainWindow.cpp        building the controls, connecting their events
//   StartUp.cpp           Form_Load
//   EditionSwitch.cpp     Option1
//   TypingPad.cpp         Command8
//   QueryBox.cpp          Text1 click, Label3 (online lookup)
//   Credits.cpp           Label5
//   AnalysisHandlers.cpp  Text1_Change
//   FinderHandlers.cpp    Label2, Command3/5/6/9, Label4, the finder's keys
//   PracticeMode.cpp      the button and key that open the practice window
//   WritingHandlers.cpp   the stroke-order player opened from the strip
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "finder/FinderSearch.h"
#include "ui/Controls.h"
#include "ui/PadEdit.h"
#include "ui/SavedSettings.h"

#include <memory>

#include <QPointer>

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zu {

class StrokeFile;
class WritingPlayerWindow;
class PracticeWindow;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Where start-up finds its text tables, data files and saved settings.
    struct Environment {
        StringTables strings = StringTables::compiledIn();
        QString appDir;       // the data files' folder
        QString settingsFile; // empty: the user's settings store; else an INI file
        QString progressFile; // empty: progress.sqlite in the application's data folder
        QString padFile;      // where the typing pad's text is kept; empty: not kept
        QString typeAlongFile; // where the type-along sitting is kept; empty: not kept
    };

    // The pad file in the user's application data folder.
    static QString DefaultPadFile();

    explicit MainWindow(const Environment &environment, QWidget *parent = nullptr);
    ~MainWindow() override;

    // ---- Controls (design names) -------------------------------------------
    // Finder area.
    ImageBox *Image1 = nullptr;               // tab header, shows Image3(mode)
    std::array<AutoLabel *, 2> Label2{};      // finder tabs "笔划查字", "拼音查字"
    QLineEdit *Text1 = nullptr;               // query box
    AutoLabel *Label1 = nullptr;              // the finder input
    QPushButton *Command6 = nullptr;          // finder backspace
    std::array<QRadioButton *, 2> Option1{};  // edition: 0 teaching, 1 typing
    ShapeBox *Shape1 = nullptr;               // light panel behind the finder
    QWidget *Picture2 = nullptr;              // letter keypad (pinyin mode)
    std::array<QPushButton *, 26> Command5{}; // letters A..Z in Picture2
    QWidget *Picture1 = nullptr;              // stroke keypad
    std::array<QPushButton *, 5> Command3{};  // strokes 一 丨 丿 丶 乙 in Picture1
    QWidget *Picture3 = nullptr;              // candidate strip
    // Label4(0) is the hidden template inside Picture3; 1..22 are the candidates,
    // nullptr while they do not exist (CreateCandidateLabel, DestroyCandidateLabel).
    std::array<AutoLabel *, 23> Label4{};
    std::array<QPushButton *, 2> Command9{};  // first page "|←", next page "→"

    // Analysis area (teaching edition).
    std::array<AutoLabel *, 4> Label6{};      // captions 编码 拆分 拼音 and the dictionary
    AutoLabel *Label8 = nullptr;              // the shown code
    AutoLabel *otherCodes = nullptr;          // after Label8, quieter: the other codes
    std::array<ImageBox *, 4> Image7{};       // root pictures
    AutoLabel *analysisNote = nullptr;        // in the roots' place: no split, or no glyph in the fonts
    QLabel *codeNote = nullptr;               // after the root pictures: "词典编码 … 与拆分不一致"
    AutoLabel *Label7 = nullptr;              // the readings
    AutoLabel *Label3 = nullptr;              // online lookup link
    StripPicture *Picture4 = nullptr;         // component strip, 432 × 107 pixels
    ImageBox *Image2 = nullptr;               // keyboard picture
    std::array<LineControl *, 4> Line6{};     // key lines red, green, blue, magenta

    // Typing edition, frame and foot.
    PadEdit *Text2 = nullptr;                 // typing pad
    QPushButton *Command8 = nullptr;          // "剪 切"
    LineControl *Line1 = nullptr;             // frame: left
    LineControl *Line2 = nullptr;             //        bottom
    LineControl *Line3 = nullptr;             //        right
    LineControl *Line4 = nullptr;             //        between finder and analysis
    LineControl *Line5 = nullptr;             //        top, right of the tabs
    std::array<AutoLabel *, 2> Label5{};      // credits

    // Pictures that are never shown themselves.
    std::array<QPixmap, 2> Image3;            // tab pictures: strokes, pinyin selected
    QImage Picture11;                         // the glyph picture last loaded
    QImage PictureClip2;                      // root sheet, 25 rows × 10 cells of 18 × 18

    // Practice has a window of its own, opened (or raised) by a button in
    // the foot row and by F2; made when first opened.
    QPushButton *PracticeButton = nullptr;
    PracticeWindow *practiceWindow = nullptr;

    // ---- State --------------------------------------------------------------
    ProgramData programData; // appDir, readingTable, character lists, data files, rootTable
    int charIndex = 0;     // code-order index of the query character, -1 when unknown
    // The character finder: finderInput, finderTable (stroke or pinyin table, by
    // finder mode), exactResume, prefixResume, pickedFlag and the shown page.
    Finder finder;
    SavedSettings settings;
    StringTables strings;
    // What start-up found wrong with the data files, shown once on the strip;
    // empty when all five were good.
    QString dataNotice;

    // The typing pad's text is kept in padFile: written after a pause in the
    // changes, at least every two seconds while they go on, and when the
    // window closes; read back at start-up.
    QString padFile;
    QTimer *padSaveTimer = nullptr;
    QElapsedTimer padClock;
    qint64 padFirstUnsavedMs = 0; // on padClock: the first change not yet written
    bool padChanged = false;      // changed since it was last written or read
    bool padFailureShown = false; // a failed write has been reported

    // Puts the pad's text on the clipboard; false when the clipboard could not
    // be taken. Replaceable so that a busy clipboard can be simulated.
    std::function<bool(const QString &)> putOnClipboard;

    // The stroke-order player, opened from the component strip (double-click or
    // its context menu) for the query box's character; strokes.dat is read
    // when it is first opened (WritingHandlers.cpp).
    std::unique_ptr<StrokeFile> strokeFile;
    QPointer<WritingPlayerWindow> writingWindow;
    void SetUpWritingPlayer();
    void OpenWritingPlayer();

    // Handed to the practice window: the progress file and where the
    // type-along page keeps its sitting.
    QString progressFile;
    QString typeAlongFile;

    // ---- Event handlers -----------------------------------------------------
    void Form_Load();
    void Text1_Change();
    void Text1_Click();
    void Label3_Click();
    void Option1_Click(int index);
    void Option1_MouseUp(int index);
    void Label2_Click(int index);
    void Command3_Click(int index);
    void Command5_Click(int index);
    void Command6_Click();
    void Command9_Click(int index);
    void Label4_Click(int index);
    void Command8_Click();
    void Label5_Click(int index);

    // Reads the kept pad text into the pad; writes the pad's text when it has
    // changed, and returns false when it could not be written (reported once,
    // in the cut button's tooltip).
    void RestorePad();
    bool SavePad();

    // ---- Procedures ---------------------------------------------------------
    // Shows the finder's input in Label1 and its page as candidate labels.
    void ShowFinderPage();
    // Sets finderTable, the tab picture and the letter keypad for a finder mode.
    void ApplyFinderMode(bool pinyinMode);
    // Candidate label index (1..22) as a copy of the template Label4(0), shown
    // in Picture3 and connected to Label4_Click; replaces one that exists.
    AutoLabel *CreateCandidateLabel(int index);
    void DestroyCandidateLabel(int index);
    // Names the missing or damaged data files on the component strip.
    void ShowDataProblems();
    // The about page shipped beside the program, opened by the credits.
    QString AboutPagePath() const;
    // Shows the controls of the selected edition (Option1_Click's steps 1-2).
    void ShowEdition();
    // Opens the practice window, or raises it when it is open.
    void OpenPractice();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Writes the pad's text; closing goes on whether or not that worked.
    void closeEvent(QCloseEvent *event) override;
    // Keys that reach the window drive the finder (FinderHandlers.cpp).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void BuildFinderArea();
    void BuildAnalysisArea();
    void BuildTypingAndFrame();
    void ConnectEvents();
    void SetUpFinderKeys();
    void BuildPractice();
};

// The clipboard writer used by the window: empties the clipboard, puts text on
// it and tells whether the clipboard now holds that text.
bool PutTextOnClipboard(const QString &text);

} // namespace zu
