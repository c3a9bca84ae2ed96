// Practice mode: a third state of the window beside the two editions. The
// practice panel takes the finder area's place (the query box and the edition
// options stay above it); the analysis area and the keyboard picture stay and
// show the drills' feedback. Leaving restores every finder control as it was.
#include "ui/MainWindow.h"

#include "analysis/RootMarks.h"
#include "practice/ProgressStore.h"
#include "ui/KeyLights.h"
#include "ui/Palette.h"
#include "ui/PracticeDrills.h"
#include "ui/PracticePanel.h"
#include "ui/TypeAlongPage.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

namespace zu {

namespace {
constexpr auto kPracticeKey = Qt::Key_F2;
}

void MainWindow::BuildPractice()
{
    // The switch lies in the foot row, between the two credits.
    PracticeButton = new QPushButton(QStringLiteral("五笔练习"), this);
    PracticeButton->setGeometry(twipsRect(5880, 7800, 1200, 360));
    PracticeButton->setFont(SongFont(9));
    PracticeButton->setCheckable(true);
    PracticeButton->setFocusPolicy(Qt::NoFocus);
    PracticeButton->setCursor(Qt::PointingHandCursor);
    PracticeButton->setToolTip(QStringLiteral("练习模式：字根练习、单字练习和进度（F2 开始或结束）"));
    connect(PracticeButton, &QPushButton::clicked, this, [this](bool on) { SetPracticeMode(on); });
    auto *key = new QShortcut(QKeySequence(kPracticeKey), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { SetPracticeMode(!practiceMode()); });

    keyLights = new KeyLights(Image2);

    PracticeContext context;
    context.data = &programData;
    context.showCharacter = [this](const QString &c) {
        if (Text1->text() == c)
            Text1_Change(); // setting the same text would not run it
        else
            Text1->setText(c); // runs the analysis
    };
    context.lightKeys = [this](const QString &keys) { keyLights->light(keys); };
    context.tintKeys = [this](const QHash<QChar, QColor> &tints) { keyLights->tint(tints); };
    context.strings = &strings;
    context.savedNumber = [this](const char *key) { return settings.number(key); };
    context.saveNumber = [this](const char *key, int value) { settings.setChoice(key, value); };
    const QImage cards(QStringLiteral(":/pictures/rootcards.png"));
    // The root cards have the root sheet's grid, in larger cells.
    context.rootPicture = [cards](QChar key, int column) {
        const int cell = cards.width() / kRootSheetColumns;
        return QPixmap::fromImage(cards.copy(column * cell, (key.unicode() - u'a') * cell, cell, cell));
    };
    practicePanel = new PracticePanel(this, std::move(context));
    const QList<practice::RootCell> cells = practice::RootCells(PictureClip2, kRootCellSize, kRootSheetColumns);
    practicePanel->addDrillPage(new RootDrillPage(cells), QStringLiteral("字根练习"));
    practicePanel->addDrillPage(new CharDrillPage, QStringLiteral("单字练习"));
    practicePanel->addDrillPage(new TypeAlongPage(typeAlongFile), QStringLiteral("跟打练习"));
    practicePanel->addDrillPage(new ProgressPage(cells), QStringLiteral("练习进度"));
    // The drill last shown is shown again.
    if (DrillPage *last = practicePanel->drillAt(settings.number(SavedSettings::kPracticePage)))
        practicePanel->showDrill(last);
    connect(practicePanel->tabs(), &QTabBar::currentChanged, this,
            [this](int index) { settings.setChoice(SavedSettings::kPracticePage, index); });
    practicePanel->setGeometry(twipsRect(420, 240, 9825, 2640));
    // Below the query box and the edition options, which stay usable.
    practicePanel->stackUnder(Text1);
    practicePanel->hide();
}

bool MainWindow::practiceMode() const { return m_practice; }

void MainWindow::StorePractice()
{
    // The sitting on screen is stored, and every answer given, however fast,
    // is in the progress file before the window goes.
    if (m_practice)
        practicePanel->end();
    if (progressStore)
        progressStore->flush();
}

void MainWindow::SetPracticeMode(bool on)
{
    PracticeButton->setChecked(on);
    if (on == m_practice)
        return;
    m_practice = on;
    settings.setChoice(SavedSettings::kPractice, on ? 1 : 0);
    if (on) {
        QString storeProblem; // said once (the store is opened once), after the drill's own greeting
        if (!progressStore) {
            progressStore = std::make_unique<practice::ProgressStore>(
                progressFile.isEmpty() ? practice::ProgressStore::defaultPath() : progressFile);
            practicePanel->context().store = progressStore.get();
            storeProblem = progressStore->problem();
        }
        m_finderVisibility.clear();
        for (QWidget *w : std::initializer_list<QWidget *>{
                 Image1, Label2[0], Label2[1], Label1, Command6, Shape1, Picture1, Picture2, Picture3,
                 Command9[0], Command9[1]}) {
            m_finderVisibility.append({w, !w->isHidden()});
            w->hide();
        }
        // The analysis area gives the feedback, whatever the edition.
        Text2->hide();
        Command8->hide();
        Picture4->show();
        practicePanel->show();
        practicePanel->begin();
        if (!storeProblem.isEmpty())
            practicePanel->say(storeProblem);
    } else {
        practicePanel->end();
        practicePanel->hide();
        keyLights->clear();
        for (const auto &[w, visible] : std::as_const(m_finderVisibility))
            w->setVisible(visible);
        m_finderVisibility.clear();
        ShowEdition();
    }
}

} // namespace zu
