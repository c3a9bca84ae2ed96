/*
 * Draws the root sheet and the root drill's cards from the roots of each key, writes the sheet's
 * tab-separated legend, and reduces a picture to 16 greys. drawRootSheet and drawRootCards walk
 * the same grid, row r for key 'a' + r and column c for root c, and pass each cell's square to
 * drawRoot. The sheet then goes through toSixteenGreys, while the cards are returned in full
 * colour with antialiasing.
 */
#include "glyphs/RootSheet.h"

#include "glyphs/KeyboardPicture.h"
#include "glyphs/RootGlyphs.h"

#include <QPainter>

#include <stdexcept>

namespace zu::datagen {

QImage drawRootSheet(const KeyRoots &roots, int scale)
{
    // The image is scale times larger and the painter is scaled to match, so cell geometry stays
    // in unscaled units: at scale 2, column 3 starts at x = 54 for the painter and at pixel 108.
    QImage sheet(kRootColumns * kRootCell * scale, kRootKeys * kRootCell * scale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(scale, scale);
    for (int row = 0; row < kRootKeys; ++row) {
        // This check runs before the row is drawn, so a row with too many roots stops the whole
        // sheet with an exception.
        if (roots[size_t(row)].size() > kRootColumns)
            throw std::runtime_error("key " + std::string(1, char('a' + row)) + " has more roots than the sheet has columns");
        for (qsizetype column = 0; column < roots[size_t(row)].size(); ++column) {
            const QRectF cell(column * kRootCell, row * kRootCell, kRootCell, kRootCell);
            // adjusted keeps a one-pixel margin on every side: an 18-pixel cell gets a 16 x 16
            // box, so neighbouring roots never touch.
            drawRoot(painter, roots[size_t(row)][column], cell.adjusted(1, 1, -1, -1), Qt::black);
        }
    }
    return toSixteenGreys(sheet);
}

QString rootSheetLegend(const KeyRoots &roots)
{
    QString legend;
    // Every key gives one line, so a key with no roots still yields a line that holds only '\n'.
    for (const QList<RootPicture> &row : roots) {
        QStringList names;
        for (const RootPicture &root : row)
            names << root.text;
        legend += names.join(u'\t') + u'\n';
    }
    return legend;
}

QImage drawRootCards(const KeyRoots &roots)
{
    QImage cards(kRootColumns * kRootCardCell, kRootKeys * kRootCardCell, QImage::Format_RGB32);
    cards.fill(Qt::white);
    QPainter painter(&cards);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Centres the main-root box in each card cell, with the same margin on all four sides.
    const double margin = (kRootCardCell - kMainRootBox) / 2;
    // Roots beyond kRootColumns are left off here, whereas drawRootSheet throws for them.
    for (int row = 0; row < kRootKeys; ++row)
        for (qsizetype column = 0; column < std::min<qsizetype>(roots[size_t(row)].size(), kRootColumns); ++column)
            drawRoot(painter, roots[size_t(row)][column],
                     QRectF(column * kRootCardCell + margin, row * kRootCardCell + margin, kMainRootBox, kMainRootBox),
                     kMainRootInk, true);
    return cards;
}

QImage toSixteenGreys(const QImage &picture)
{
    // Palette entry i is grey 17·i, so index 0 is black and index 15 is white (255).
    QList<QRgb> greys;
    for (int i = 0; i < 16; ++i)
        greys << qRgb(17 * i, 17 * i, 17 * i);
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QImage out(grey.size(), QImage::Format_Indexed8);
    out.setColorTable(greys);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *src = grey.constScanLine(y);
        uchar *dst = out.scanLine(y);
        // Rounds each grey to the nearest palette index: (v + 8) / 17 maps 0..8 to 0, 9..25 to 1,
        // and 247..255 to 15.
        for (int x = 0; x < grey.width(); ++x)
            dst[x] = uchar((src[x] + 8) / 17);
    }
    return out;
}

} // namespace zu::datagen
