#include "ui/MainWindow.h"

namespace zu {

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("zu五笔助手"));
}

} // namespace zu
