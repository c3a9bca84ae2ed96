#include "ui/PracticePanel.h"

#include "ui/Palette.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zu {

PracticePanel::PracticePanel(QWidget *parent, PracticeContext context)
    : QWidget(parent), m_context(std::move(context))
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanelColour);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(1);
    m_pages = new QTabWidget(this);
    m_pages->setFocusPolicy(Qt::NoFocus);
    m_pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_pages->setDocumentMode(true);
    m_status = new QLabel(this);
    m_status->setFont(SongFont(9));
    m_status->setStyleSheet(QStringLiteral("color: rgb(160, 60, 0);"));
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_status);
    m_context.say = [this](const QString &message) { say(message); };

    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (!isVisible())
            return;
        if (m_shown)
            m_shown->deactivated();
        m_shown = currentDrill();
        if (m_shown)
            m_shown->activated();
        setFocus(Qt::OtherFocusReason);
    });
}

int PracticePanel::addDrillPage(DrillPage *page, const QString &title)
{
    page->attach(&m_context);
    return m_pages->addTab(page, title);
}

DrillPage *PracticePanel::currentDrill() const { return qobject_cast<DrillPage *>(m_pages->currentWidget()); }

void PracticePanel::say(const QString &message) { m_status->setText(message); }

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
    QWidget::keyPressEvent(event);
}

} // namespace zu
