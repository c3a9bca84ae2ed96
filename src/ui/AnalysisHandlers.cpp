// The character analysis that runs whenever the query box changes. The work is
// done by the window-free units of src/analysis; this handler keeps the box at
// one character and copies their results into the controls.
#include "ui/MainWindow.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "ui/AnalysisArea.h"

#include <QLineEdit>

namespace zu {

void MainWindow::Text1_Change()
{
    // One whole character (a surrogate pair stays together). Setting the
    // shorter text runs this handler again at once; this run then goes on with
    // the same character and leaves the same display.
    if (HoldsMoreThanOneCharacter(Text1->text()))
        Text1->setText(FirstCharacter(Text1->text()));
    // The caret at the start: the next character typed goes in front of this
    // one, and the step above keeps it, so typing always replaces the shown one.
    Text1->setCursorPosition(0);
    const QString c = Text1->text();
    if (c.isEmpty())
        return;

    const CharacterAnalysis analysis = AnalyseCharacter(programData, c);
    charIndex = analysis.charIndex;
    std::optional<QImage> glyph;
    if (analysis.known() && (glyph = LoadGlyphPicture(programData, c)))
        Picture11 = *glyph;
    AnalysisControls controls{Label6, Label8, otherCodes, Image7, Label7, Label3, Line6, Picture4, analysisNote, codeNote};
    ShowAnalysis(controls, analysis, PictureClip2, glyph, analysis.record ? &*analysis.record : nullptr,
                 [](const RootMark &mark) { return MarkLine(mark); });
}

} // namespace zu
