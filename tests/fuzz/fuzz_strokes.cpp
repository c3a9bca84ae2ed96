// strokes.dat: the header and index checked, every record decoded, and each
// decoded character planned and painted as the player would.
#include "FuzzTarget.h"
#include "SeedBytes.h"

#include "data/StrokeFile.h"
#include "writing/FramePainter.h"
#include "writing/WritingSvg.h"

#include <QPainter>

using namespace zu;

// Parses any bytes as a stroke file. For each of the three characters it finds, it plans the
// writing, times it at fast pace, paints the middle frame and builds the SVG. 囗 is in neither seed
// file, so its lookup takes the miss path.
void fuzzOne(const QByteArray &input)
{
    const StrokeFile file = StrokeFile::fromBytes(input);
    // Shared by every run and every character; what is painted is never checked.
    static QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (char32_t c : {U'国', U'回', U'囗'}) {
        const std::optional<CharacterStrokes> strokes = file.character(c);
        if (!strokes)
            continue;
        const WritingPlan plan = planWriting(*strokes);
        const WritingTimeline timeline = writingTimeline(plan, WritingPace::Fast);
        QPainter p(&image);
        paintWritingFrame(p, QRectF(0, 0, 64, 64), plan, frameAt(timeline, timeline.total / 2));
        writingSvg(plan, timeline);
    }
}

// 国 is seeded with three outlines and medians and with its roots, split code, shape and
// identification stroke filled in.
void writeSeeds(const SeedWriter &write)
{
    StrokeSource guo;
    guo.character = U'国';
    guo.outlines = {QStringLiteral("M 100 800 L 140 800 L 140 100 Q 120 90 100 100 Z"),
                    QStringLiteral("M 400 600 C 450 620 550 620 600 600 L 600 560 L 400 560 Z"),
                    QStringLiteral("M 140 140 L 860 140 L 860 100 L 140 100 Z")};
    guo.medians = {{{120, 790}, {120, 110}}, {{410, 580}, {590, 580}}, {{150, 120}, {850, 120}}};
    guo.strokeRoots = {0, 1, 0};
    guo.roots = {StrokeRoot{QStringLiteral("囗"), u'l', 2, true}, StrokeRoot{QStringLiteral("王"), u'g', 0, true}};
    guo.splitCode = QStringLiteral("lgd");
    guo.shape = CharacterShape::Other;
    guo.identificationKey = u'd';
    guo.identificationStroke = 2;
    // 回 copies those strokes but clears all root and identification data, so records with and
    // without it are both in the corpus.
    StrokeSource plain = guo;
    plain.character = U'回';
    plain.roots.clear();
    plain.strokeRoots = {-1, -1, -1};
    plain.splitCode.clear();
    plain.shape = CharacterShape::None;
    plain.identificationKey = QChar();
    plain.identificationStroke = -1;
    // One file with two characters and one with a single character.
    write("two", fuzz::written([&](QIODevice &d) { return writeStrokeFile(d, {guo, plain}); }));
    write("one", fuzz::written([&](QIODevice &d) { return writeStrokeFile(d, {guo}); }));
}
