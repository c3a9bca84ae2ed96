/*
 * Lays out the practice panel and drives its pages' life cycle: a caption and tab bar on top, a
 * stack of drill pages in the middle and a wrapping status line at the foot. addDrillPage appends
 * a page and its tab together, so a tab's index is always its page's index. A tab change shows
 * that page and, through switched(), deactivates the page last told it was shown and activates the
 * new one. begin() and end() bracket practice mode, and m_shown remembers which page was activated
 * so deactivated() reaches that same page. Keys go to the current page through handleKey.
 */
#include "ui/practice/PracticePanel.h"

#include "ui/Palette.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace zu {

PracticePanel::PracticePanel(QWidget *parent, PracticeContext context)
    : QWidget(parent), m_context(std::move(context))
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColour);
    setPalette(pal);

    // The top row: a caption, then the drill tabs.
    m_caption = new QLabel(QStringLiteral("五笔练习"), this);
    m_caption->setFont(SongFont(12, true));
    m_caption->move(12, 10);
    m_caption->adjustSize();
    m_tabs = new QTabBar(this);
    m_tabs->setFont(SongFont(10.5));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);

    m_pages = new QStackedWidget(this); // placed by resizeEvent
    m_status = new QLabel(this);
    m_status->setFont(SongFont(9));
    m_status->setStyleSheet(QStringLiteral("color: rgb(160, 60, 0);"));
    // Long messages (a file kept aside under its new name) wrap instead of
    // running past the panel's edge.
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Pages reach the status line only through this context, so say() is wired before any page is
    // attached.
    m_context.say = [this](const QString &message) { say(message); };

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        switched();
    });
}

void PracticePanel::resizeEvent(QResizeEvent *)
{
    placeStatus();
}

// The status line takes one line at the panel's foot, more when a message
// wraps; the pages get what is left.
void PracticePanel::placeStatus()
{
    const int tabsLeft = m_caption->geometry().right() + 20;
    m_tabs->setGeometry(tabsLeft, 6, width() - tabsLeft - 8, m_tabs->sizeHint().height());
    const int top = m_tabs->geometry().bottom() + 4;
    const int statusWidth = width() - 24;
    // At least one line plus 6 px, more when the message wraps at the given width; for a 12 px
    // font a short message gets 18 px and the pages keep the rest.
    const int statusHeight = std::max(m_status->fontMetrics().height() + 6, m_status->heightForWidth(statusWidth));
    m_pages->setGeometry(4, top, width() - 8, height() - top - statusHeight);
    m_status->setGeometry(12, height() - statusHeight, statusWidth, statusHeight);
}

void PracticePanel::switched()
{
    // While the panel is hidden, as when the window restores the last page before it is shown, a
    // tab change activates nothing; begin() does that once the panel is visible.
    if (!isVisible())
        return;
    if (m_shown)
        m_shown->deactivated();
    // What one page said or showed is not the next one's.
    say(QString());
    if (m_context.clearCharacter)
        m_context.clearCharacter();
    if (m_context.hideRoots)
        m_context.hideRoots(false);
    m_shown = currentDrill();
    if (m_shown)
        m_shown->activated();
    setFocus(Qt::OtherFocusReason);
}

int PracticePanel::addDrillPage(DrillPage *page, const QString &title)
{
    // Every page keeps a pointer to the panel's own context, which lives as long as the panel.
    page->attach(&m_context);
    m_pages->addWidget(page);
    // The stack and the tab bar are appended in step, so this tab index is also the page's index
    // in m_pages.
    return m_tabs->addTab(title);
}

int PracticePanel::drillCount() const { return m_pages->count(); }

DrillPage *PracticePanel::drillAt(int index) const { return qobject_cast<DrillPage *>(m_pages->widget(index)); }

DrillPage *PracticePanel::currentDrill() const { return qobject_cast<DrillPage *>(m_pages->currentWidget()); }

void PracticePanel::showDrill(DrillPage *page)
{
    const int index = m_pages->indexOf(page);
    if (index >= 0)
        m_tabs->setCurrentIndex(index);
}

void PracticePanel::say(const QString &message)
{
    m_status->setText(message);
    placeStatus();
}

QString PracticePanel::statusText() const { return m_status->text(); }

void PracticePanel::begin()
{
    m_shown = currentDrill();
    if (m_shown)
        m_shown->activated();
    setFocus(Qt::OtherFocusReason);
}

void PracticePanel::end()
{
    if (m_shown)
        m_shown->deactivated();
    // Cleared so a second end(), as from closeEvent and then the window's destructor, does not
    // deactivate the page twice.
    m_shown = nullptr;
}

bool PracticePanel::handleKey(QKeyEvent *event)
{
    DrillPage *drill = currentDrill();
    return drill && drill->handleKey(event);
}

void PracticePanel::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event)) {
        event->accept();
        return;
    }
    // Keys the drill did not use are passed on, so the parent widget can still see them.
    QWidget::keyPressEvent(event);
}

} // namespace zu
