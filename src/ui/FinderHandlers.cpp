// The character finder's buttons, its mode tabs, the candidate pick and the
// keys that press them. The search and its state live in `finder`; these
// handlers forward to it and show what it found.
#include "ui/MainWindow.h"

#include "finder/FinderKeys.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace zu {

namespace {
constexpr int kCandidateStep = 380; // twips from one candidate to the next

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}
} // namespace

void MainWindow::Label2_Click(int index)
{
    // The clicked tab decides the mode; the setting only remembers it, so a
    // store that cannot be written does not leave the tab and the table apart.
    settings.setChoice(SavedSettings::kFinderMode, index);
    ApplyFinderMode(index != 0); // a new table empties the input
    ShowFinderPage();
}

void MainWindow::Command3_Click(int index)
{
    finder.addPiece(Command3[index]->text());
    ShowFinderPage();
}

void MainWindow::Command5_Click(int index)
{
    finder.addPiece(Command5[index]->text().toLower());
    ShowFinderPage();
}

void MainWindow::Command6_Click()
{
    finder.backspace();
    ShowFinderPage();
}

void MainWindow::Command9_Click(int index)
{
    if (index == 0)
        finder.firstPage();
    else
        finder.nextPage();
    ShowFinderPage();
}

void MainWindow::Label4_Click(int index)
{
    const QString picked = finder.pick(index);
    if (picked.isEmpty())
        return; // no such candidate on this page
    for (int k = 1; k < int(Label4.size()); ++k)
        if (Label4[k])
            setBackground(Label4[k], k == finder.markedCandidate ? kMarkColour : kPanelColour);
    Text1->setText(picked); // runs the analysis
    if (Option1[0]->isChecked())
        return;
    // Typing edition: the character goes to the end of the pad, wherever the
    // pad's own cursor stands.
    Text2->appendAtEnd(picked);
}

void MainWindow::ShowFinderPage()
{
    Label1->setText(finder.finderInput);
    for (int k = 1; k < int(Label4.size()); ++k)
        DestroyCandidateLabel(k);
    for (int k = 1; k <= finder.candidates.size(); ++k) {
        AutoLabel *candidate = CreateCandidateLabel(k);
        candidate->setText(finder.candidates.at(k - 1));
        candidate->move(px((k - 1) * kCandidateStep), 0);
        candidate->setToolTip(candidateTip(k));
        candidate->show();
    }
}

// The finder's buttons name their keys, and a click on them or on the finder's
// panels takes the keyboard focus out of the text boxes, so that the keys then
// go on where the mouse left off.
void MainWindow::SetUpFinderKeys()
{
    for (int i = 0; i < int(Command3.size()); ++i)
        Command3[i]->setToolTip(strokeButtonTip(i));
    for (int i = 0; i < int(Command5.size()); ++i)
        Command5[i]->setToolTip(letterButtonTip(i));
    Command6->setToolTip(backspaceButtonTip());
    for (int i = 0; i < int(Command9.size()); ++i)
        Command9[i]->setToolTip(pageButtonTip(i));

    for (QPushButton *b : Command3)
        b->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton *b : Command5)
        b->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton *b : {Command6, Command9[0], Command9[1]})
        b->setFocusPolicy(Qt::StrongFocus);
    for (QWidget *panel : {Picture1, Picture2, Picture3})
        panel->setFocusPolicy(Qt::ClickFocus);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys typed into the query box or the pad are theirs, also the ones they
    // leave unused (Page Up, Page Down in the query box).
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == Text1 || focus == Text2 || Text2->isAncestorOf(focus))) {
        QWidget::keyPressEvent(event);
        return;
    }
    const FinderMode mode = Picture2->isHidden() ? FinderMode::Strokes : FinderMode::Pinyin;
    const FinderKeyAction action = finderKeyAction(event->key(), event->modifiers(), mode);
    switch (action.kind) {
    case FinderKeyAction::None:
        QWidget::keyPressEvent(event);
        return;
    case FinderKeyAction::Stroke:
        Command3[action.index]->click();
        break;
    case FinderKeyAction::Letter:
        Command5[action.index]->click();
        break;
    case FinderKeyAction::Backspace:
        Command6->click();
        break;
    case FinderKeyAction::FirstPage:
        Command9[0]->click();
        break;
    case FinderKeyAction::NextPage:
        Command9[1]->click();
        break;
    case FinderKeyAction::Pick:
        Label4_Click(action.index);
        break;
    }
    event->accept();
}

} // namespace zu
