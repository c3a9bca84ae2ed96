/*
 * A panel widget holding drill pages in a stack driven by a tab bar, one PracticeContext that
 * every page points into, and a status line at its foot. begin() and end() activate and deactivate
 * the current page when the panel opens and closes; a tab change while visible deactivates the old
 * page before activating the new one. Keys reach the panel, which keeps focus, and go to the
 * current page's handleKey().
 */
#include "ui/PracticePanel.h"

#include "ui/Palette.h"
#include "ui/Twips.h"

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

    // The top row: a caption where the finder's tabs are, the drill tabs
    // after the query box (whose place, 3,120 to 3,735 twips, stays free).
    auto *caption = new QLabel(QStringLiteral("五笔练习"), this);
    caption->setFont(SongFont(12, true));
    caption->move(px(645 - 420), px(330 - 240));
    caption->adjustSize();
    m_tabs = new QTabBar(this);
    m_tabs->setFont(SongFont(9));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setGeometry(px(3860 - 420), px(300 - 240), px(8900 - 3860), px(390));

    m_pages = new QStackedWidget(this); // placed by resizeEvent
    m_status = new QLabel(this);
    m_status->setFont(SongFont(9));
    m_status->setStyleSheet(QStringLiteral("color: rgb(160, 60, 0);"));
    // Long messages (a file kept aside under its new name) wrap instead of
    // running past the panel's edge.
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Pages keep a pointer to m_context, so each page's say() reaches this status line.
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
    const int top = px(690 - 240);
    const int statusWidth = width() - px(120);
    // At least px(225) tall, taller when the message wraps at this width; the pages shrink by the
    // difference.
    const int statusHeight = std::max(px(225), m_status->heightForWidth(statusWidth));
    m_pages->setGeometry(px(15), top, width() - px(30), height() - top - statusHeight);
    m_status->setGeometry(px(60), height() - statusHeight, statusWidth, statusHeight);
}

void PracticePanel::switched()
{
    // While hidden a tab change only switches pages; begin() activates the current one when the
    // panel is shown.
    if (!isVisible())
        return;
    if (m_shown)
        m_shown->deactivated();
    m_shown = currentDrill();
    if (m_shown)
        m_shown->activated();
    // Focus returns to the panel so the new page receives the keys.
    setFocus(Qt::OtherFocusReason);
}

int PracticePanel::addDrillPage(DrillPage *page, const QString &title)
{
    page->attach(&m_context);
    m_pages->addWidget(page);
    // Tab and page indexes match because both are appended here together.
    return m_tabs->addTab(title);
}

int PracticePanel::drillCount() const { return m_pages->count(); }

DrillPage *PracticePanel::drillAt(int index) const { return qobject_cast<DrillPage *>(m_pages->widget(index)); }

DrillPage *PracticePanel::currentDrill() const { return qobject_cast<DrillPage *>(m_pages->currentWidget()); }

void PracticePanel::showDrill(DrillPage *page)
{
    const int index = m_pages->indexOf(page);
    // A page not in the stack is ignored; a new tab index activates the page through
    // currentChanged.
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
    // Cleared so that no page is deactivated twice.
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
    // Keys the drill refuses go on to QWidget's default handling.
    QWidget::keyPressEvent(event);
}

} // namespace zu
