// The typing pad's cut button: the pad's whole text goes to the clipboard, and
// only once it is there is the pad emptied.
#include "ui/MainWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>

namespace zu {

bool PutTextOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->clear();
    clipboard->setText(text);
    // When another program keeps the clipboard, it does not hold our text now.
    return clipboard->text() == text;
}

void MainWindow::Command8_Click()
{
    const QString text = Text2->toPlainText();
    if (!putOnClipboard || !putOnClipboard(text)) {
        QToolTip::showText(Command8->mapToGlobal(QPoint(0, Command8->height())),
                           QStringLiteral("剪贴板暂时不能使用，文字仍保留在录入框中。"), Command8);
        return;
    }
    Text2->clear();
}

} // namespace zu
