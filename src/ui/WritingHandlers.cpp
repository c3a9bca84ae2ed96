// The stroke-order player opened from the component strip: a double-click on
// the strip, or its context menu, writes the query box's character out in a
// small window of its own. The main window's layout does not change.
#include "ui/MainWindow.h"

#include "analysis/CharacterAnalysis.h"
#include "data/StrokeFile.h"
#include "ui/writing/WritingPlayerWidget.h"
#include "ui/writing/WritingPlayerWindow.h"

#include <QAction>
#include <QLineEdit>

namespace zu {

void MainWindow::SetUpWritingPlayer()
{
    Picture4->installEventFilter(this);
    Picture4->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *open = new QAction(QStringLiteral("笔顺拆分演示…"), Picture4);
    connect(open, &QAction::triggered, this, [this] { OpenWritingPlayer(); });
    Picture4->addAction(open);
    Picture4->setToolTip(QStringLiteral("双击：一笔一笔写出这个字，看字根如何取码"));
}

void MainWindow::OpenWritingPlayer()
{
    zu::OpenWritingPlayer(writingWindow, strokeFile, programData.appDir, FirstCharacter(Text1->text()), this);
}

} // namespace zu
