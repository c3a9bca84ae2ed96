// The two editions: teaching (the component strip) and typing (the typing pad
// with its cut button in the same place). The choice is saved.
#include "ui/MainWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zu {

void MainWindow::Option1_Click(int index)
{
    ShowEdition();
    settings.setChoice(SavedSettings::kEdition, index);
}

void MainWindow::ShowEdition()
{
    const bool teaching = Option1[0]->isChecked();
    Text2->setVisible(!teaching);
    Command8->setVisible(!teaching);
    Picture4->setVisible(teaching);
}

void MainWindow::Option1_MouseUp(int)
{
    // Typing goes to the query box right after an edition is chosen.
    Text1->setFocus(Qt::MouseFocusReason);
}

} // namespace zu
