// The query box's click and the online lookup link below the analysis.
#include "ui/MainWindow.h"

#include "ui/LookupAddress.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QUrl>

namespace zu {

void MainWindow::Text1_Click()
{
    // The next character typed or pasted replaces the shown one.
    Text1->setSelection(0, int(Text1->text().size()));
}

void MainWindow::Label3_Click()
{
    if (Text1->text().isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromEncoded(LookupAddress(settings.lookupBase(), Text1->text())));
}

} // namespace zu
