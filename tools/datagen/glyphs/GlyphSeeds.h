#pragma once
// The colouring seeds of a character: for each coded root (group 0..3, in code
// order), one point inside each separate piece of the root's ink in the glyph
// picture, largest pieces first, at most nine; in twips at 15 twips a pixel.
#include "data/DataFiles.h"
#include "decompose/Decomposition.h"
#include "glyphs/GlyphPicture.h"

namespace zu::datagen {

// Twips of a pixel coordinate: 15·p + 7, the middle of the pixel, so that the
// nearest pixel of the twips value is p again and pixel 0 stays at least 1.
qint16 pixelTwips(int pixel);

// Recolours the stray pieces of the coded roots, those beyond the nine largest,
// which no seed could reach: a piece that touches another root's ink joins it
// (it lies where the two roots meet), an isolated one becomes background.
// Returns the number of pixels recoloured.
int foldStrayPieces(GlyphPicture &picture, const Decomposition &decomposition);

// Writes the seed groups of record (unused points (0, 0)). Returns the number of
// coded-root pixels that no seed reaches.
int placeSeeds(const GlyphPicture &picture, const Decomposition &decomposition, CharRecord &record);

} // namespace zu::datagen
