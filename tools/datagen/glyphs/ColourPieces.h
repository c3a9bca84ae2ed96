#pragma once
// The separate pieces of one colour in a picture (4-connected, exact colour, as
// the strip's flood fill sees them) and a seed point well inside each.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>

namespace zu::datagen {

struct ColourPiece {
    QList<QPoint> pixels;
    QPoint seed; // the pixel farthest from the piece's edge (ties: the first in row order)
};

// Every 4-connected piece of exactly colour in image, largest first (ties in
// row order of their first pixel).
QList<ColourPiece> colourPieces(const QImage &image, QRgb colour);

} // namespace zu::datagen
