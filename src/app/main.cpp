#include "app/CommandLine.h"
#include "data/ProgramData.h"
#include "typing/KeptTypeAlong.h"
#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char **argv)
{
    // Everything but the window (help, version, queries, wrong arguments) runs
    // without a display and without the single-instance lock.
    const zu::CommandLine commandLine(zu::CommandLine::fromArgv(argc, argv));
    if (!commandLine.opensWindow()) {
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("zuwubi"));
        return commandLine.run();
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zuwubi"));
    // Lets the desktop match the window to its launcher entry (and its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZU_APP_ID));

    zu::SingleInstance instance;
    if (!instance.acquire()) {
        QMessageBox::information(nullptr, QStringLiteral("zu五笔助手"), QStringLiteral("程序已运行！"));
        return 0;
    }

    zu::MainWindow::Environment environment;
    environment.appDir = zu::ProgramData::locateAppDir(QCoreApplication::applicationDirPath());
    environment.padFile = zu::MainWindow::DefaultPadFile();
    environment.typeAlongFile = zu::KeptTypeAlongPath();
    zu::MainWindow window(environment);

    // Centred on the screen, frame included.
    if (QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return app.exec();
}
