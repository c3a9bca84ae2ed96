/*
 * Builds the practice window: a practice panel above an explanation view, joined by a
 * PracticeContext whose callbacks forward into that view and the saved settings. The drill pages
 * are added in a fixed order, which is the order of the tabs and the meaning of the saved page
 * index. The progress store is opened on the first open() and handed to the panel's context then;
 * every close flushes it. The window's size and last page are saved as choices whenever they
 * change and restored in the constructor.
 */
#include "ui/practice/PracticeWindow.h"

#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "practice/Course.h"
#include "ui/Palette.h"
#include "ui/Pictures.h"
#include "ui/SavedSettings.h"
#include "ui/practice/CoursePage.h"
#include "ui/practice/ExplainView.h"
#include "ui/practice/KeyLights.h"
#include "ui/practice/LessonPage.h"
#include "ui/practice/PracticeDrills.h"
#include "ui/practice/PracticePanel.h"
#include "ui/practice/SplitDrillPage.h"
#include "ui/practice/TypeAlongPage.h"

#include <QCloseEvent>
#include <QFile>
#include <QTabBar>
#include <QVBoxLayout>

namespace zu {

namespace {

// The names of the root sheet's cells, compiled in beside the sheet: the root set.
QString rootLegend()
{
    QFile file(QStringLiteral(":/pictures/rootnames.txt"));
    // A missing or unreadable resource gives an empty legend, and the root set is then built from
    // that.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

PracticeWindow::PracticeWindow(const ProgramData &data, const StringTables &strings, SavedSettings &settings,
                               const QString &progressFile, const QString &typeAlongFile, QWidget *parent)
    : QWidget(parent, Qt::Window), m_settings(settings), m_progressFile(progressFile)
{
    setWindowTitle(QStringLiteral("五笔练习 · zu五笔助手"));
    setWindowIcon(WindowIcon());
    setFont(SongFont(9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColour);
    setPalette(pal);
    setAutoFillBackground(true);

    m_explain = new ExplainView(data, this);
    const QString legend = rootLegend();

    PracticeContext context;
    context.data = &data;
    context.strings = &strings;
    context.settings = &m_settings;
    context.savedNumber = [this](const char *key) { return m_settings.number(key); };
    context.saveNumber = [this](const char *key, int value) { m_settings.setChoice(key, value); };
    context.showCharacter = [this](const QString &c) { m_explain->showCharacter(c); };
    context.showCharacterSteps = [this](const QString &c, int steps) { m_explain->showCharacter(c, steps); };
    context.clearCharacter = [this] { m_explain->clearCharacter(); };
    context.lightKeys = [this](const QString &keys) { m_explain->keyLights()->light(keys); };
    context.tintKeys = [this](const QHash<QChar, QColor> &tints) { m_explain->keyLights()->tint(tints); };
    context.hideRoots = [this](bool hidden) { m_explain->setRootsHidden(hidden); };
    const QImage cards(QStringLiteral(":/pictures/rootcards.png"));
    // The root cards have the root sheet's grid, in larger cells.
    context.rootPicture = [cards](QChar key, int column) {
        // Cards are square, the image's width over the column count; the row is the key's offset
        // from 'a'. With 120 px cells, key 'c' column 2 crops a 120 px square at (240, 240).
        const int cell = cards.width() / kRootSheetColumns;
        return QPixmap::fromImage(cards.copy(column * cell, (key.unicode() - u'a') * cell, cell, cell));
    };
    // The root set comes from the names, never from a picture's pixels.
    context.rootCells = practice::RootCellsFromLegend(legend);
    context.rootLegend = legend;
    // Copied now because context is moved into the panel on the next line.
    const QList<practice::RootCell> cells = context.rootCells;

    m_panel = new PracticePanel(this, std::move(context));
    // The order of these pages fixes the tab indices that kPracticePage stores.
    m_course = new CoursePage(legend);
    m_panel->addDrillPage(m_course, QStringLiteral("课程"));
    m_panel->addDrillPage(m_course->lessonPage(), QStringLiteral("课程练习"));
    m_panel->addDrillPage(new RootDrillPage(cells), QStringLiteral("字根练习"));
    m_panel->addDrillPage(new CharDrillPage, QStringLiteral("单字练习"));
    m_panel->addDrillPage(new SplitDrillPage, QStringLiteral("拆分练习"));
    auto *typeAlong = new TypeAlongPage(typeAlongFile);
    m_panel->addDrillPage(typeAlong, QStringLiteral("跟打练习"));
    m_course->setTypeAlongPage(typeAlong);
    auto *progress = new ProgressPage(cells);
    progress->setCourse(m_course);
    m_panel->addDrillPage(progress, QStringLiteral("练习进度"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    layout->addWidget(m_panel, 1);
    layout->addWidget(m_explain, 0, Qt::AlignHCenter);
    setMinimumSize(m_explain->width() + 40, m_explain->height() + 330);

    // The page last shown is shown again.
    if (DrillPage *last = m_panel->drillAt(m_settings.number(SavedSettings::kPracticePage)))
        m_panel->showDrill(last);
    // Connected after the restore, so only later tab changes are saved.
    connect(m_panel->tabs(), &QTabBar::currentChanged, this,
            [this](int index) { m_settings.setChoice(SavedSettings::kPracticePage, index); });
    const QSize kept(m_settings.number(SavedSettings::kPracticeWidth),
                     m_settings.number(SavedSettings::kPracticeHeight));
    // The kept size is used only when both sides are positive, and is grown to at least the
    // minimum size.
    resize(kept.isValid() && !kept.isEmpty() ? kept.expandedTo(minimumSize()) : kDefaultSize);
    // Set last, so resizeEvent does not save sizes while the constructor is still sizing the
    // window.
    m_restored = true;
}

// Harmless after closeEvent: end() clears the shown page, so nothing is deactivated twice.
PracticeWindow::~PracticeWindow() { m_panel->end(); }

void PracticeWindow::openStore()
{
    if (m_store)
        return;
    m_store = std::make_unique<practice::ProgressStore>(
        m_progressFile.isEmpty() ? practice::ProgressStore::defaultPath() : m_progressFile);
    // Before the first open() the pages see a null store.
    m_panel->context().store = m_store.get();
}

void PracticeWindow::open()
{
    // Recorded as open even when the window is already visible and only raised.
    m_settings.setChoice(SavedSettings::kPractice, 1);
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Taken before openStore() sets m_store, to know whether this call opens the store.
    const bool first = !m_store;
    openStore();
    show();
    raise();
    activateWindow();
    // After show(), so the panel is visible and the current page is activated; later tab changes
    // then go through switched().
    m_panel->begin();
    // Said once, after the page has started: the store is opened once.
    if (first && !m_store->problem().isEmpty())
        m_panel->say(m_store->problem());
}

void PracticeWindow::closeWithProgram()
{
    m_closingWithProgram = true;
    // close() delivers closeEvent before returning, so the flag is seen there and reset right
    // after.
    close();
    m_closingWithProgram = false;
}

void PracticeWindow::closeEvent(QCloseEvent *event)
{
    // Only a close by the learner records practice as closed; a close with the program keeps the
    // choice as it was.
    if (!m_closingWithProgram)
        m_settings.setChoice(SavedSettings::kPractice, 0);
    m_panel->end();
    // The store is null when the window was never opened.
    if (m_store)
        m_store->flush(); // every answer given is in the file when the window is gone
    event->accept();
}

void PracticeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_restored)
        return;
    m_settings.setChoice(SavedSettings::kPracticeWidth, width());
    m_settings.setChoice(SavedSettings::kPracticeHeight, height());
}

} // namespace zu
