// The character finder's buttons, its mode tabs and the candidate pick.
#include "ui/MainWindow.h"

#include "ui/Palette.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zu {

namespace {
constexpr int kPageSize = 22;
constexpr int kCandidateStep = 380 / 15; // pixels from one candidate to the next
} // namespace

void MainWindow::Label2_Click(int index)
{
    // The clicked tab decides the mode; the setting only remembers it, so a
    // store that cannot be written does not leave the tab and the table apart.
    settings.setChoice(SavedSettings::kFinderMode, index);
    ApplyFinderMode(index != 0);
    if (!finderInput.isEmpty()) {
        finderInput.clear();
        FinderSearch(QString());
    }
}

void MainWindow::Command3_Click(int index)
{
    exactResume = prefixResume = 1;
    FinderSearch(Command3[index]->text());
}

void MainWindow::Command5_Click(int index)
{
    exactResume = prefixResume = 1;
    FinderSearch(Command5[index]->text().toLower());
}

void MainWindow::Command6_Click()
{
    pickedFlag = false;
    if (finderInput.isEmpty())
        return;
    finderInput.chop(1);
    exactResume = prefixResume = 1;
    FinderSearch(QString());
}

void MainWindow::Command9_Click(int index)
{
    if (index == 0)
        exactResume = prefixResume = 1;
    pickedFlag = false;
    FinderSearch(QString());
}

void MainWindow::Label4_Click(int index)
{
    pickedFlag = true;
    for (int k = 1; k <= kPageSize; ++k) {
        if (!Label4[k])
            continue;
        QPalette pal = Label4[k]->palette();
        pal.setColor(QPalette::Window, k == index ? kMarkColour : kPanelColour);
        Label4[k]->setPalette(pal);
    }
    const QString picked = Label4[index] ? Label4[index]->text() : QString();
    Text1->setText(picked);
    if (!Option1[0]->isChecked())
        Text2->setPlainText(Text2->toPlainText() + picked);
}

// A plain version of the search: the entries whose key begins with the input,
// from prefixResume on, a page at a time.
void MainWindow::FinderSearch(const QString &piece)
{
    if (pickedFlag)
        finderInput.clear();
    pickedFlag = false;
    finderInput += piece;
    Label1->setText(finderInput);
    for (int k = 1; k <= kPageSize; ++k)
        DestroyCandidateLabel(k);
    if (finderInput.isEmpty())
        return;

    const QString pattern = QLatin1Char('#') + finderInput;
    qsizetype pos = finderTable.indexOf(pattern, qMax(prefixResume, 1) - 1);
    for (int k = 1; k <= kPageSize && pos > 0; ++k) {
        AutoLabel *candidate = CreateCandidateLabel(k);
        candidate->setText(finderTable.mid(pos - 1, 1));
        candidate->move((k - 1) * kCandidateStep, 0);
        candidate->show();
        prefixResume = int(pos) + 3;
        pos = finderTable.indexOf(pattern, pos + 2);
    }
}

} // namespace zu
