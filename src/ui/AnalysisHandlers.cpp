// The character analysis that runs whenever the query box changes. The work is
// done by the window-free units of src/analysis; this handler keeps the box at
// one character and copies their results into the controls.
#include "ui/MainWindow.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "analysis/RootMarks.h"
#include "glyph/ComponentColouring.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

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
    Label3->setText(analysis.linkCaption);
    Label7->setText(analysis.readings);
    for (int k = 0; k < kMaxRootMarks; ++k) {
        Image7[k]->hide();
        Line6[k]->hide();
    }
    charIndex = analysis.charIndex;
    Label8->setText(analysis.shownCode);
    // The other codes follow the shown one on its baseline.
    otherCodes->setText(analysis.otherCodes.join(u' '));
    otherCodes->move(Label8->geometry().right() + 8,
                     Label8->y() + Label8->fontMetrics().ascent() - otherCodes->fontMetrics().ascent());
    // One quiet line where the roots would be: the character has a code but
    // no split, or the fonts cannot draw it (the box shows an empty square).
    QStringList notes;
    if (analysis.lacksSplit())
        notes << kNoSplitNote;
    if (!FontsDraw(Text1->font(), c))
        notes << kNotInFontsNote;
    analysisNote->setText(notes.join(QStringLiteral("；")));
    codeNote->setText(analysis.codeNote);
    if (!analysis.known()) {
        Picture4->clear();
        return;
    }

    // Root marks: a picture per root beside "拆分：", a line from below the
    // root's glyph copy to the key that carries the root.
    for (size_t n = 0; n < analysis.marks.size(); ++n) {
        const RootMark &mark = analysis.marks[n];
        Image7[n]->setPicture(QPixmap::fromImage(RootPicture(PictureClip2, mark.cell)));
        Line6[n]->setLine(QLineF(pxF(mark.line.x1()), pxF(mark.line.y1()), pxF(mark.line.x2()),
                                 pxF(mark.line.y2())));
        Image7[n]->show();
        Line6[n]->show();
    }

    // Component strip: one copy of the glyph per mark, each coloured before the
    // next is painted; shown once, when all are done.
    QImage &strip = Picture4->image();
    strip.fill(Qt::white);
    if (const std::optional<QImage> glyph = LoadGlyphPicture(programData, c)) {
        Picture11 = *glyph;
        PaintCopies(strip, Picture11, int(analysis.marks.size()), *analysis.record);
    }
    Picture4->update();
}

} // namespace zu
