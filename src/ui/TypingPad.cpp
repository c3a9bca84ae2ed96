// The typing pad: its cut button (the pad's whole text goes to the clipboard,
// and only once it is there is the pad emptied), and keeping its text between
// runs in a file of the user's data folder.
#include "ui/MainWindow.h"
#include "ui/practice/PracticeWindow.h"

#include "data/OutputFile.h"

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
        // A pad file that is not a plain file of sensible size is left alone.
        QFile f(padFile);
        if (!dataFileProblem(padFile) && f.open(QIODevice::ReadOnly))
            Text2->setPlainText(QString::fromUtf8(f.readAll()));
    }
    padChanged = false;
    padSaveTimer = new QTimer(this);
    padSaveTimer->setSingleShot(true);
    padSaveTimer->setInterval(kPadSaveDelayMs);
    connect(padSaveTimer, &QTimer::timeout, this, [this] { SavePad(); });
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        padChanged = true;
        padSaveTimer->start();
    });
}

bool MainWindow::SavePad()
{
    if (padSaveTimer)
        padSaveTimer->stop();
    if (padFile.isEmpty() || !padChanged)
        return true;
    QDir().mkpath(QFileInfo(padFile).absolutePath());
    QString error;
    if (WriteWholeFile(padFile, Text2->padText().toUtf8(), &error)) {
        padChanged = false;
        if (padFailureShown)
            Command8->setToolTip(QString());
        padFailureShown = false;
        return true;
    }
    // Reported once, where the pad is; the text stays in the pad, and the next
    // change or closing the window tries again.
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
