// The credits at the window's foot open the about page shipped with the program.
#include "ui/MainWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zu {

QString MainWindow::AboutPagePath() const
{
    return programData.appDir + QStringLiteral("about.html");
}

void MainWindow::Label5_Click(int)
{
    const QString page = AboutPagePath();
    if (QFileInfo::exists(page))
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

} // namespace zu
