#include "app/QueryCommand.h"
#include "ui/MainWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (zu::IsQueryCommand(argc, argv))
        return zu::RunQueryCommand(argc, argv);
    QApplication app(argc, argv);
    zu::MainWindow w;
    w.show();
    return app.exec();
}
