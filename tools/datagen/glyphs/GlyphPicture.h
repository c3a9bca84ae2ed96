#pragma once
// The glyph picture of one character: its strokes filled without anti-aliasing
// on white, each root in its own near-black grey, so that a flood fill started
// inside one root stops exactly at that root's edge even where strokes of
// different roots touch or cross.
#include "decompose/Decomposition.h"
#include "sources/HanziWriterData.h"

#include <QImage>
#include <QList>
#include <QRgb>

namespace zu::datagen {

constexpr int kGlyphWidth = 108;  // the strip holds four copies 108 pixels apart
constexpr int kGlyphHeight = 107; // the strip's height

struct GlyphPicture {
    QImage image;          // kGlyphWidth x kGlyphHeight, RGB32, white background
    QList<QRgb> rootInk;   // rootInk[r]: the colour of decomposition root r
};

// The ink of root r: grey level 6·r, dark enough to read as black for every
// root a character can have, and different for every root.
QRgb rootInkColour(int r);

// Paints every stroke of glyph in the ink of the root that owns it (a stroke no
// root owns gets an ink of its own). Uncoded roots are painted first and the
// coded ones last, in code order, so that a coded root is cut into pieces only
// where another coded root crosses it. The outermost row and column on every
// side stay white, so copies painted side by side never touch.
GlyphPicture renderGlyphPicture(const HanziGlyph &glyph, const Decomposition &decomposition);

} // namespace zu::datagen
