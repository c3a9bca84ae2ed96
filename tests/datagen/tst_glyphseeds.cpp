// Glyph pictures and their seeds: each root in its own ink, white edges, pieces
// found as the strip's 4-connected fill sees them, seeds inside the pieces, and
// stray pieces beyond the ninth folded away.
#include "glyphs/ColourPieces.h"
#include "glyphs/GlyphPicture.h"
#include "glyphs/GlyphSeeds.h"
#include "analysis/ComponentStrip.h"
#include "glyph/ComponentColouring.h"

#include <QPainter>
#include <QSet>
#include <QTest>

using namespace zu;
using namespace zu::datagen;

namespace {

// A rectangular stroke in the package's coordinates (1024 box, y up).
HanziStroke box(int x0, int y0, int x1, int y1)
{
    HanziStroke s;
    s.outline = QStringLiteral("M %1 %2 L %3 %2 L %3 %4 L %1 %4 Z").arg(x0).arg(y0).arg(x1).arg(y1);
    return s;
}

RootUse rootOf(QList<int> strokes)
{
    RootUse r;
    r.key = u'a';
    r.strokes = strokes;
    return r;
}

// 十 with a dot above: a horizontal (root 0) crossed by a vertical (root 1), and
// a dot (root 2) that touches nothing.
struct Cross {
    HanziGlyph glyph;
    Decomposition decomposition;
    Cross()
    {
        glyph.strokes = {box(100, 350, 900, 450), box(450, -50, 550, 650), box(470, 750, 530, 830)};
        decomposition.roots = {rootOf({0}), rootOf({1}), rootOf({2})};
        decomposition.coded = {0, 1, 2};
    }
};

QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours << (image.pixel(x, y) & RGB_MASK);
    return colours;
}

} // namespace

class TestGlyphSeeds : public QObject {
    Q_OBJECT
private slots:
    void inksAreDistinctAndDark()
    {
        QSet<QRgb> inks{otherStrokeInk()};
        for (int g = 0; g < kSeedGroups; ++g)
            inks << codedRootInk(g);
        QCOMPARE(inks.size(), kSeedGroups + 1);
        for (QRgb ink : inks) {
            QVERIFY(qGray(ink) <= 24);
            QVERIFY(ink != kEarlierRootColour && ink != kHighlightColour);
        }
    }

    void picturePaintsEachRootInItsInk()
    {
        const Cross c;
        const GlyphPicture p = renderGlyphPicture(c.glyph, c.decomposition);
        QCOMPARE(p.image.size(), QSize(kGlyphWidth, kGlyphHeight));
        QCOMPARE(coloursOf(p.image),
                 (QSet<QRgb>{0xFFFFFF, p.rootInk[0] & RGB_MASK, p.rootInk[1] & RGB_MASK, p.rootInk[2] & RGB_MASK}));
        // Scale 0.1, y flipped: the package's (500, 400) is at about (53, 52).
        QCOMPARE(p.image.pixel(30, 52), p.rootInk[0]); // horizontal, left of the crossing
        QCOMPARE(p.image.pixel(53, 80), p.rootInk[1]); // vertical, below the crossing
        QCOMPARE(p.image.pixel(53, 10), p.rootInk[2]); // the dot
        QCOMPARE(p.image.pixel(53, 52), p.rootInk[1]); // the crossing: the later coded root is on top
    }

    void uncodedRootsLieUnderCodedOnes()
    {
        Cross c;
        c.decomposition.coded = {0, 2}; // the vertical is a middle root
        const GlyphPicture p = renderGlyphPicture(c.glyph, c.decomposition);
        QCOMPARE(p.image.pixel(53, 52), p.rootInk[0]);
        QCOMPARE(p.rootInk, (QList<QRgb>{codedRootInk(0), otherStrokeInk(), codedRootInk(1), otherStrokeInk()}));
        QCOMPARE(colourPieces(p.image, p.rootInk[0]).size(), 1);
        QCOMPARE(colourPieces(p.image, p.rootInk[1]).size(), 2);
    }

    void edgesStayWhite()
    {
        HanziGlyph g;
        g.strokes = {box(-300, -400, 1400, 1300)}; // far beyond the box
        Decomposition d;
        d.roots = {rootOf({0})};
        d.coded = {0};
        const QImage image = renderGlyphPicture(g, d).image;
        for (int x = 0; x < image.width(); ++x) {
            QCOMPARE(image.pixel(x, 0), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(x, image.height() - 1), qRgb(255, 255, 255));
        }
        for (int y = 0; y < image.height(); ++y) {
            QCOMPARE(image.pixel(0, y), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(image.width() - 1, y), qRgb(255, 255, 255));
        }
        QCOMPARE(image.pixel(1, 1), codedRootInk(0));
    }

    void strokesNoRootOwnsGetTheirOwnInk()
    {
        Cross c;
        c.decomposition.roots = {rootOf({0}), rootOf({1})}; // the dot belongs to nobody
        c.decomposition.coded = {0, 1};
        const GlyphPicture p = renderGlyphPicture(c.glyph, c.decomposition);
        QCOMPARE(p.image.pixel(53, 10), otherStrokeInk());
        QCOMPARE(p.rootInk[2], otherStrokeInk());
    }

    void piecesAreFourConnected()
    {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QRgb ink = qRgb(8, 8, 8);
        // A 2 x 2 block, a pixel touching it only at a corner, and a lone pixel.
        for (const QPoint &p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(2, 2), QPoint(5, 3)})
            image.setPixel(p, ink);
        image.setPixel(4, 0, qRgb(9, 9, 9)); // one unit off: another colour
        const QList<ColourPiece> pieces = colourPieces(image, ink);
        QCOMPARE(pieces.size(), 3);
        QCOMPARE(pieces[0].pixels.size(), 4);
        QCOMPARE(pieces[1].pixels, QList<QPoint>{QPoint(2, 2)});
        QCOMPARE(pieces[2].pixels, QList<QPoint>{QPoint(5, 3)});
    }

    void seedLiesDeepInsideItsPiece()
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(2, 3, 11, 7, qRgb(0, 0, 0)); // x 2..12, y 3..9
        const QList<ColourPiece> pieces = colourPieces(image, qRgb(0, 0, 0));
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces[0].seed.y(), 6);
        QVERIFY(pieces[0].seed.x() >= 5 && pieces[0].seed.x() <= 9);
    }

    void pixelTwipsRoundTrip()
    {
        QCOMPARE(pixelTwips(0), qint16(7));
        for (int p = 0; p < kStripSize.width(); ++p)
            QCOMPARE(SeedPixel(pixelTwips(p)), p);
    }

    void seedsCoverEveryPieceOfEachCodedRoot()
    {
        Cross c;
        c.decomposition.roots[2].strokes << 3;
        c.glyph.strokes << box(150, 750, 200, 830); // the third root now has two pieces
        const GlyphPicture p = renderGlyphPicture(c.glyph, c.decomposition);
        CharRecord record;
        record.seeds.fill(-1);
        QCOMPARE(placeSeeds(p, c.decomposition, record), 0);
        const QList<int> expectedPieces{2, 1, 2}; // the horizontal is cut by the vertical
        for (int g = 0; g < 3; ++g) {
            const QList<ColourPiece> pieces = colourPieces(p.image, p.rootInk[g]);
            QCOMPARE(pieces.size(), expectedPieces[g]);
            for (int i = 0; i < kSeedPoints; ++i) {
                if (i >= pieces.size()) {
                    QCOMPARE(record.seedX(i, g), qint16(0));
                    QCOMPARE(record.seedY(i, g), qint16(0));
                    continue;
                }
                const QPoint px(SeedPixel(record.seedX(i, g)), SeedPixel(record.seedY(i, g)));
                QVERIFY(pieces[i].pixels.contains(px));
            }
        }
        for (int i = 0; i < kSeedPoints; ++i)
            QCOMPARE(record.seedX(i, 3), qint16(0)); // no fourth root
    }

    void straysBeyondTheNinthPieceAreFolded()
    {
        // Root 0: twelve dots; dot 11 touches root 1's bar, dot 12 touches nothing.
        HanziGlyph g;
        Decomposition d;
        d.roots = {rootOf({}), rootOf({})};
        for (int i = 0; i < 10; ++i) {
            d.roots[0].strokes << int(g.strokes.size());
            g.strokes << box(60 + 90 * i, 700, 110 + 90 * i, 800);
        }
        d.roots[0].strokes << int(g.strokes.size());
        g.strokes << box(100, 100, 130, 130);
        d.roots[1].strokes << int(g.strokes.size());
        g.strokes << box(131, 50, 600, 200);
        d.roots[0].strokes << int(g.strokes.size());
        g.strokes << box(800, 300, 830, 330);
        d.coded = {0, 1};

        GlyphPicture p = renderGlyphPicture(g, d);
        QCOMPARE(colourPieces(p.image, p.rootInk[0]).size(), 12);
        QCOMPARE(p.image.pixel(84, 60), p.rootInk[0]); // the lone dot
        const int before = int(colourPieces(p.image, p.rootInk[1]).first().pixels.size());
        QVERIFY(foldStrayPieces(p, d) > 0);
        QCOMPARE(colourPieces(p.image, p.rootInk[0]).size(), qsizetype(kSeedPoints));
        QCOMPARE(colourPieces(p.image, p.rootInk[1]).size(), 1);
        QVERIFY(colourPieces(p.image, p.rootInk[1]).first().pixels.size() > before);
        QCOMPARE(p.image.pixel(84, 60), qRgb(255, 255, 255)); // the lone dot is gone
        CharRecord record;
        QCOMPARE(placeSeeds(p, d, record), 0);
    }
};

QTEST_MAIN(TestGlyphSeeds)
#include "tst_glyphseeds.moc"
