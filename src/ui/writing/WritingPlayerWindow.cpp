#include "ui/writing/WritingPlayerWindow.h"

#include "ui/writing/WritingPlayerWidget.h"

#include <QVBoxLayout>

namespace zu {

WritingPlayerWindow::WritingPlayerWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_player = new WritingPlayerWidget(this);
    layout->addWidget(m_player);
    resize(560, 420);
}

void WritingPlayerWindow::showCharacter(const QString &c, const CharacterStrokes *strokes, const QString &notice)
{
    setWindowTitle(QStringLiteral("笔顺拆分：%1").arg(c));
    if (strokes)
        m_player->setCharacter(*strokes);
    else
        m_player->showNotice(notice);
    m_player->setFocus();
}

} // namespace zu
