#pragma once
// The practice panel: the upper part of the practice window. Its drills are
// pages chosen by tabs in the top row; the window's explanation view below it
// (analysis, keyboard, key lines) gives the feedback, through PracticeContext.
//
// A drill is a DrillPage. To add one: derive from DrillPage, implement
// handleKey() (and activated() if it needs to start something when shown), and
// call PracticePanel::addDrillPage(page, title). Answers and sittings go to
// context().store.
#include "practice/DrillItems.h"
#include "practice/ProgressStore.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;
class QStackedWidget;
class QTabBar;

namespace zu {

struct ProgramData;
class SavedSettings;
class StringTables;

// What a drill may use of the window.
struct PracticeContext {
    const ProgramData *data = nullptr;      // loaded by start-up, before a drill begins
    const StringTables *strings = nullptr;  // the text tables (the finder's frequency order)
    practice::ProgressStore *store = nullptr;
    SavedSettings *settings = nullptr;      // choices kept between runs (lesson, level)
    // Shows a character in the analysis area exactly as the query box would.
    std::function<void(const QString &character)> showCharacter;
    // Lights keys ('a'..'z') on the keyboard picture, or none with an empty list.
    std::function<void(const QString &keys)> lightKeys;
    // Tints whole keys on the keyboard picture (the progress view); empty: none.
    std::function<void(const QHash<QChar, QColor> &tints)> tintKeys;
    // The picture of a root cell (key row, column) as the keyboard draws it.
    std::function<QPixmap(QChar key, int column)> rootPicture;
    // Tells the learner something once, in the panel's status line.
    std::function<void(const QString &message)> say;
    // A whole number kept in the saved settings (0 when absent), and storing one.
    std::function<int(const char *key)> savedNumber;
    std::function<void(const char *key, int value)> saveNumber;
    // Covers or shows the roots printed on the keyboard picture.
    std::function<void(bool hidden)> hideRoots;
    // Shows a character with only its first `steps` roots (-1: all of them) and,
    // while steps remain, without its code.
    std::function<void(const QString &character, int steps)> showCharacterSteps;
    // Empties the explanation (a page that shows nothing of its own there).
    std::function<void()> clearCharacter;
    // The root set of the chart and the names of its roots (the root sheet's
    // names, line r for key 'a' + r).
    QList<practice::RootCell> rootCells;
    QString rootLegend;
};

class DrillPage : public QWidget {
    Q_OBJECT
public:
    explicit DrillPage(QWidget *parent = nullptr) : QWidget(parent) {}

    // Called once, when the page is added to the panel.
    virtual void attach(PracticeContext *context) { m_context = context; }
    // The page has become the shown one (again).
    virtual void activated() {}
    // The page is no longer shown (another page, or practice mode ended).
    virtual void deactivated() {}
    // A key typed while the panel has the keyboard; true when the page used it.
    virtual bool handleKey(QKeyEvent *event) = 0;

protected:
    PracticeContext &context() { return *m_context; }

private:
    PracticeContext *m_context = nullptr;
};

class PracticePanel : public QWidget {
    Q_OBJECT
public:
    PracticePanel(QWidget *parent, PracticeContext context);

    // Adds a drill as the last page; returns its index.
    int addDrillPage(DrillPage *page, const QString &title);
    int drillCount() const;
    DrillPage *drillAt(int index) const;
    DrillPage *currentDrill() const;
    // Shows a drill as its tab would.
    void showDrill(DrillPage *page);
    QTabBar *tabs() const { return m_tabs; }
    PracticeContext &context() { return m_context; }

    // Gives a key to the shown drill; true when the drill used it.
    bool handleKey(QKeyEvent *event);

    // The status line at the panel's foot.
    void say(const QString &message);
    QString statusText() const;

    // Practice mode begins or ends: the shown drill is told.
    void begin();
    void end();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void switched();

    PracticeContext m_context;
    QLabel *m_caption = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_status = nullptr;
    void placeStatus();
    DrillPage *m_shown = nullptr;
};

} // namespace zu
