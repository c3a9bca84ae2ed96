// The README's strip of frames: one character written out, several moments
// side by side, each with the code as far as it is written and what the
// player says at that moment. Painted by the player's own frame painter.
//
//   writing_strip OUT.png [character]   (default 国; data from the build folder)
#include "data/StrokeFile.h"
#include "writing/FramePainter.h"
#include "writing/WritingPlayer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace zu;

namespace {

// kFrame is the side of each square frame, kGap the margin around and between frames, and kText
// the height below a frame for the code and caption.
constexpr int kFrame = 200;
constexpr int kGap = 12;
constexpr int kText = 64;

// Asks for the Noto Sans CJK SC family first, then Noto Sans CJK, at a pixel size so the layout
// does not depend on screen DPI.
QFont font(int pixels, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The moments: after each root is read, after the last stroke, and the end.
QList<int> momentSteps(const WritingPlan &plan)
{
    QList<int> steps;
    for (const RootCompletion &c : plan.completions)
        steps << c.stroke + 1;
    // For 国, the completions at strokes 1, 5 and 6 give steps 2, 6 and 7. The last, 7, is not 8,
    // so 8 is added.
    if (steps.isEmpty() || steps.last() != plan.strokeCount())
        steps << plan.strokeCount();
    // One step past the last stroke; for 国, step 9 is the identification step.
    steps << plan.strokeCount() + 1;
    return steps;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Exit status 2 for a missing output path, and 1 further on for a character without strokes.
    if (argc < 2) {
        std::fprintf(stderr, "usage: writing_strip OUT.png [character]\n");
        return 2;
    }
    const QString ch = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("国");
    const StrokeFile file = StrokeFile::load(QStringLiteral(ZU_BUILD_DIR "/"));
    // This is the first code point of the argument, or 0 when the argument is empty.
    const std::optional<CharacterStrokes> strokes = file.character(ch.toUcs4().value(0));
    if (!strokes) {
        std::fprintf(stderr, "writing_strip: no strokes for that character\n");
        return 1;
    }
    WritingPlayer player(planWriting(*strokes));
    const WritingPlan &plan = player.plan();
    const QList<int> steps = momentSteps(plan);

    // Each moment takes kFrame plus a gap, with one more gap at the left. The height is a frame,
    // the text band and two gaps.
    QImage strip(int(steps.size()) * (kFrame + kGap) + kGap, kFrame + kText + 2 * kGap, QImage::Format_RGB32);
    strip.fill(QColor(240, 242, 245));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    int done = 0;
    for (int i = 0; i < steps.size(); ++i) {
        // done counts steps already taken. The player only steps forward, so each moment continues
        // from the one before.
        while (done < steps[i]) {
            player.stepForward();
            ++done;
        }
        const int x = kGap + i * (kFrame + kGap);
        paintWritingFrame(p, QRectF(x, kGap, kFrame, kFrame), plan, player.frame());
        // The code so far, each letter in its root's colour.
        const QString code = player.code();
        p.setFont(font(26, true));
        // The letters sit in 24-pixel cells starting 48 pixels left of the frame's centre, so a
        // four-letter code is centred under the frame.
        for (int l = 0; l < code.size(); ++l) {
            QColor colour = kFlashColour;
            int seen = 0;
            // Letter l takes the colour of the l-th completion that has a letter; completions
            // without one are skipped. kFlashColour stays when no completion matches.
            for (const RootCompletion &c : plan.completions)
                if (!c.letter.isNull() && seen++ == l)
                    colour = strokeColour(c.colour);
            p.setPen(colour);
            p.drawText(QRect(x + kFrame / 2 - 2 * 24 + l * 24, kGap + kFrame + 2, 24, 34), Qt::AlignCenter,
                       QString(code[l]));
        }
        const WritingFrame f = player.frame();
        QString caption;
        // The identification caption wins. Next comes a note on the last drawn stroke if it is out
        // of order, then the root that completed at that stroke. The caption is empty otherwise.
        if (f.identification)
            caption = QStringLiteral("识别码：%1 → %2").arg(shapeName(plan.glyph.shape), QString(plan.glyph.identificationKey));
        else if (f.strokesDone > 0 && plan.outOfOrder[f.strokesDone - 1])
            caption = QStringLiteral("第 %1 笔属「%2」，%3")
                          .arg(f.strokesDone)
                          .arg(plan.glyph.roots[plan.glyph.strokes[f.strokesDone - 1].root].text,
                               plan.writtenLate(f.strokesDone - 1) ? QStringLiteral("后写") : QStringLiteral("先写"));
        else
            for (const RootCompletion &c : plan.completions)
                if (c.stroke == f.strokesDone - 1)
                    caption = QStringLiteral("「%1」写完 → %2").arg(plan.glyph.roots[c.root].text,
                                                                  c.letter.isNull() ? QStringLiteral("不取码") : QString(c.letter));
        p.setPen(QColor(70, 76, 84));
        p.setFont(font(15));
        p.drawText(QRect(x, kGap + kFrame + 36, kFrame, 24), Qt::AlignCenter, caption);
    }
    p.end();
    // Exit 0 only when the PNG was saved.
    return strip.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
