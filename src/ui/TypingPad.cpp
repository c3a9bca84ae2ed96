// The typing pad: its cut button (the pad's whole text goes to the clipboard,
// and only once it is there is the pad emptied), and keeping its text between
// runs in a file of the user's data folder (see typing/PadFile.h).
#include "ui/MainWindow.h"
#include "ui/practice/PracticeWindow.h"

#include "typing/PadFile.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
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
    const QString text = Text2->padText();
    if (!putOnClipboard || !putOnClipboard(text)) {
        QToolTip::showText(Command8->mapToGlobal(QPoint(0, Command8->height())),
                           QStringLiteral("剪贴板暂时不能使用，文字仍保留在录入框中。"), Command8);
        return;
    }
    Text2->clear();
}

QString MainWindow::DefaultPadFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/typingpad.txt");
}

void MainWindow::RestorePad()
{
    if (!padFile.isEmpty()) {
        const PadFileRead read = ReadPadFile(padFile);
        Text2->setPlainText(read.text);
        if (!read.problem.isEmpty()) {
            // Said where the pad is: on the empty pad itself and on the cut button.
            Text2->setPlaceholderText(read.problem);
            Command8->setToolTip(read.problem);
        }
    }
    padChanged = false;
    padClock.start();
    padSaveTimer = new QTimer(this);
    padSaveTimer->setSingleShot(true);
    connect(padSaveTimer, &QTimer::timeout, this, [this] { SavePad(); });
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        const qint64 now = padClock.elapsed();
        if (!padChanged)
            padFirstUnsavedMs = now;
        padChanged = true;
        padSaveTimer->start(PadSaveDelay(padFirstUnsavedMs, now));
    });
}

bool MainWindow::SavePad()
{
    if (padSaveTimer)
        padSaveTimer->stop();
    if (padFile.isEmpty() || !padChanged)
        return true;
    QString error, keptAside;
    const bool written = WritePadFile(padFile, Text2->padText(), &error, &keptAside);
    if (!keptAside.isEmpty())
        Command8->setToolTip(QStringLiteral("%1 不是普通文件，已改名为 %2。")
                                 .arg(QDir::toNativeSeparators(padFile), QDir::toNativeSeparators(keptAside)));
    if (written) {
        padChanged = false;
        if (padFailureShown)
            Command8->setToolTip(QString());
        padFailureShown = false;
        return true;
    }
    // Reported once, where the pad is; the text stays in the pad, and the next
    // change (not before a pause) or closing the window tries again.
    padFirstUnsavedMs = padClock.elapsed();
    if (!padFailureShown) {
        Command8->setToolTip(QStringLiteral("录入框的文字无法保存到 %1：%2")
                                 .arg(QDir::toNativeSeparators(padFile), error));
        padFailureShown = true;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    SavePad();
    // The practice window goes with the program (and opens with it next time).
    if (practiceWindow)
        practiceWindow->closeWithProgram();
    event->accept();
}

} // namespace zu
