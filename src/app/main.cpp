#include "ui/MainWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zu::MainWindow w;
    w.show();
    return app.exec();
}
