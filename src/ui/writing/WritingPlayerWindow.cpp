/*
 * Wraps one WritingPlayerWidget in a top-level window and opens it on demand: OpenWritingPlayer
 * loads the stroke file and builds the window only when the caller's slots are empty, then points
 * the window at the character and brings it forward.
 */
#include "ui/writing/WritingPlayerWindow.h"

#include "data/StrokeFile.h"
#include "ui/writing/WritingPlayerWidget.h"

#include <QVBoxLayout>

namespace zu {

WritingPlayerWindow::WritingPlayerWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // The window deletes itself on close, which clears the caller's QPointer, so the next
    // OpenWritingPlayer call builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_player = new WritingPlayerWidget(this);
    layout->addWidget(m_player);
    resize(560, 420);
}

void WritingPlayerWindow::showCharacter(const StrokeFile &file, const QString &c)
{
    setWindowTitle(QStringLiteral("笔顺拆分：%1").arg(c));
    m_player->showCharacter(file, c);
    m_player->setFocus();
}

void OpenWritingPlayer(QPointer<WritingPlayerWindow> &window, std::unique_ptr<StrokeFile> &strokes,
                       const QString &appDir, const QString &c, QWidget *parent)
{
    if (c.isEmpty())
        return;
    if (!strokes)
        strokes = std::make_unique<StrokeFile>(StrokeFile::load(appDir));
    if (!window)
        window = new WritingPlayerWindow(parent);
    window->showCharacter(*strokes, c);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace zu
