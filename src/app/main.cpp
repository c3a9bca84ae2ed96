#include "analysis/PhraseCodes.h"
#include "app/QueryCommand.h"
#include "data/ProgramData.h"
#include "ui/MainWindow.h"
#include "ui/SingleInstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char **argv)
{
    // Queries from a terminal or script need no window, no display and no lock.
    if (zu::IsQueryCommand(argc, argv))
        return zu::RunQueryCommand(argc, argv);
    if (argc > 1 && zu::IsCodeCommand({QString::fromLocal8Bit(argv[1])})) {
        QCoreApplication app(argc, argv);
        return zu::RunCodeCommand(app.arguments().mid(1),
                                  zu::ProgramData::locateAppDir(QCoreApplication::applicationDirPath()));
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zuwubi"));

    zu::SingleInstance instance;
    if (!instance.acquire()) {
        QMessageBox::information(nullptr, QStringLiteral("zu五笔助手"), QStringLiteral("程序已运行！"));
        return 0;
    }

    zu::MainWindow::Environment environment;
    environment.appDir = zu::ProgramData::locateAppDir(QCoreApplication::applicationDirPath());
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
