#include "ui/AnalysisArea.h"

#include "analysis/ComponentStrip.h"
#include "analysis/KeyPositions.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace zu {

namespace {

void setColour(QWidget *w, const QColor &text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

} // namespace

AnalysisControls BuildAnalysisControls(QWidget *parent, QPoint origin)
{
    AnalysisControls c;
    auto label = [&](int left, int top, const QString &caption, const QFont &font) {
        auto *l = new AutoLabel(parent);
        l->setFont(font);
        l->move(px(left - origin.x()), px(top - origin.y()));
        l->setText(caption);
        return l;
    };
    static const char *captions[4] = {"编码：", "拆分：", "拼音：", "百度："};
    for (int k = 0; k < 4; ++k)
        c.captions[k] = label(720, 3150 + 360 * k, QString::fromUtf8(captions[k]), SongFont(10.5));

    c.code = label(1320, 3090, QString(), SongFont(14.25));
    c.otherCodes = label(1320, 3090, QString(), SongFont(12));
    setColour(c.otherCodes, QColor(150, 156, 164));
    for (int k = 0; k < 4; ++k) {
        c.roots[k] = new ImageBox(parent, false);
        c.roots[k]->setGeometry(twipsRect(1320 + 240 * k - origin.x(), 3480 - origin.y(), 255, 255));
    }
    // On the baseline of its caption 拆分, in the roots' place.
    c.note = label(1320, 3510, QString(), SongFont(9));
    c.note->move(c.note->x(),
                 c.captions[1]->y() + c.captions[1]->fontMetrics().ascent() - c.note->fontMetrics().ascent());
    setColour(c.note, QColor(120, 126, 134));
    // Where the dictionary codes a character otherwise than its textbook
    // split, two short lines after the fourth root picture say so.
    c.codeNote = new QLabel(parent);
    c.codeNote->setFont(SongFont(8));
    c.codeNote->setWordWrap(true);
    c.codeNote->setGeometry(twipsRect(2340 - origin.x(), 3390 - origin.y(), 1245, 420));
    setColour(c.codeNote, QColor(176, 64, 32));
    c.readings = label(1320, 3810, QString(), SongFont(14.25));
    c.link = label(1320, 4245, QString(), SongFont(9));
    setColour(c.link, QColor(0, 0, 255));
    QFont underlined = c.link->font();
    underlined.setUnderline(true);
    c.link->setFont(underlined);
    c.link->setCursor(Qt::PointingHandCursor);

    // The key lines lie above the keyboard picture; they get their ends from
    // the analysis and stay hidden until then.
    static const QColor lineColours[4] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255),
                                          QColor(255, 0, 255)};
    for (int k = 0; k < 4; ++k) {
        c.lines[k] = new LineControl(parent, lineColours[k], 2);
        const QPointF start(pxF(4380 - origin.x()), pxF(4560 - origin.y()));
        c.lines[k]->setLine(QLineF(start, start));
        c.lines[k]->hide();
    }

    c.strip = new StripPicture(parent, QSize(px(6480), px(1605)));
    c.strip->move(px(3600 - origin.x()), px(2940 - origin.y()));
    return c;
}

QRect KeyboardPictureRect(QPoint origin)
{
    return twipsRect(435 - origin.x(), 4560 - origin.y(), 9795, 3180);
}

QLineF MarkLine(const RootMark &mark, QPoint origin)
{
    return QLineF(pxF(mark.line.x1() - origin.x()), pxF(mark.line.y1() - origin.y()),
                  pxF(mark.line.x2() - origin.x()), pxF(mark.line.y2() - origin.y()));
}

QLineF RootKeyLine(const RootMark &mark, QPoint origin)
{
    const QPoint end = mark.root.isEmpty() ? mark.line.p2() : KeyLineEnd(mark.root.left(1));
    return QLineF(pxF(mark.line.x1() - origin.x()), pxF(mark.line.y1() - origin.y()), pxF(end.x() - origin.x()),
                  pxF(end.y() - origin.y()));
}

void ShowAnalysis(AnalysisControls &c, const CharacterAnalysis &analysis, const QImage &rootSheet,
                  const std::optional<QImage> &glyph, const CharRecord *record,
                  const std::function<QLineF(const RootMark &)> &lineOf)
{
    c.link->setText(analysis.linkCaption);
    c.readings->setText(analysis.readings);
    for (int k = 0; k < kMaxRootMarks; ++k) {
        c.roots[k]->hide();
        c.lines[k]->hide();
    }
    c.code->setText(analysis.shownCode);
    // One quiet line where the roots would be: the character has a code but
    // no split, or the fonts cannot draw it (it shows as an empty square).
    QStringList notes;
    if (analysis.lacksSplit())
        notes << kNoSplitNote;
    if (!analysis.character.isEmpty() && !FontsDraw(c.readings->font(), analysis.character))
        notes << kNotInFontsNote;
    c.note->setText(notes.join(QStringLiteral("；")));
    c.codeNote->setText(analysis.codeNote);
    // The other codes follow the shown one on its baseline.
    c.otherCodes->setText(analysis.otherCodes.join(u' '));
    c.otherCodes->move(c.code->geometry().right() + 8,
                       c.code->y() + c.code->fontMetrics().ascent() - c.otherCodes->fontMetrics().ascent());
    if (!analysis.known()) {
        c.strip->clear();
        return;
    }

    // Root marks: a picture per root beside "拆分：", a line from below the
    // root's glyph copy to its key.
    for (size_t n = 0; n < analysis.marks.size(); ++n) {
        const RootMark &mark = analysis.marks[n];
        c.roots[n]->setPicture(QPixmap::fromImage(RootPicture(rootSheet, mark.cell)));
        c.lines[n]->setLine(lineOf(mark));
        c.roots[n]->show();
        c.lines[n]->show();
    }

    // Component strip: one copy of the glyph per mark, each coloured before the
    // next is painted; shown once, when all are done.
    QImage &strip = c.strip->image();
    strip.fill(Qt::white);
    if (glyph && record)
        PaintCopies(strip, *glyph, int(analysis.marks.size()), *record);
    c.strip->update();
}

} // namespace zu
