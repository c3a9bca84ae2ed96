// Form_Load: what the window does once, before it is first shown. The check for
// a second running copy happens earlier, in main(), before any window exists.
#include "ui/MainWindow.h"

#include "ui/Palette.h"
#include "ui/Twips.h"

#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace zu {

void MainWindow::Form_Load()
{
    // Panel and frame colours.
    for (QWidget *panel : {Picture1, Picture2, Picture3}) {
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, kPanelColour);
        panel->setPalette(pal);
    }
    Shape1->setFillColour(kPanelColour);
    for (LineControl *line : {Line1, Line2, Line3, Line4, Line5})
        line->setColour(kFrameColour);
    QPalette candidate = Label4[0]->palette();
    candidate.setColor(QPalette::Window, kPanelColour);
    Label4[0]->setPalette(candidate);

    // The typing pad's place (the design already has it).
    Text2->setGeometry(twipsRect(435, 2910, 9790, 4830));

    // The saved finder mode and edition.
    ApplyFinderMode(settings.choice(SavedSettings::kFinderMode));
    const int edition = settings.choice(SavedSettings::kEdition) ? 1 : 0;
    Option1[edition]->setChecked(true);
    Option1_Click(edition);

    // The reading table and character lists, then the four start-up data files.
    programData = ProgramData::load(strings, programData.appDir);

    // The practice window, when it was open as the program ended.
    if (settings.choice(SavedSettings::kPractice))
        OpenPractice();
    ShowDataProblems();
}

// Files that are missing or damaged are named once, on the component strip,
// where their absence would show; the first analysis clears it. Everything
// that loaded keeps working.
void MainWindow::ShowDataProblems()
{
    dataNotice.clear();
    for (DataFileProblem::Kind kind : {DataFileProblem::Missing, DataFileProblem::Damaged}) {
        QStringList names;
        for (const DataFileProblem &p : programData.files.problems)
            if (p.kind == kind)
                names << p.name;
        if (!names.isEmpty())
            dataNotice += dataProblemLine(kind, names) + u'\n';
    }
    if (dataNotice.isEmpty())
        return;
    dataNotice += QStringLiteral("（位置：%1）编码、拆分或字形可能无法显示。").arg(QDir::toNativeSeparators(programData.appDir));

    QImage &strip = Picture4->image();
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setFont(SongFont(10.5));
    painter.setPen(QColor(192, 0, 0));
    painter.drawText(strip.rect().adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                     dataNotice);
    painter.end();
    Picture4->update();
}

void MainWindow::ApplyFinderMode(bool pinyinMode)
{
    Image1->setPicture(Image3[pinyinMode ? 1 : 0]);
    finder.switchTable(pinyinMode ? strings.pinyinTable() : strings.strokeTable());
    Picture2->setVisible(pinyinMode);
}

} // namespace zu
