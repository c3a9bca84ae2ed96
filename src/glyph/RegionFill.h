#pragma once
// The one drawing primitive of the glyph colouring: recolour a connected area of
// one exact colour, starting from a seed pixel.
#include <QImage>

namespace zu {

// Paints `colour` over every pixel of `raster` that is reachable from (x, y)
// through horizontally or vertically adjacent pixels of exactly the colour the
// seed has at the moment of the call. Pixels of any other colour, even by one
// unit, bound the area; diagonal contact does not join areas. A seed outside
// the raster, or one that already has the colour, changes nothing.
//
// The raster is worked on in Format_RGB32 (the strip's own format); an image in
// another format is converted first. Alpha is not part of the comparison.
void FillRegion(QImage &raster, int x, int y, QRgb colour);

} // namespace zu
