#pragma once
// The glyph picture of one character: its strokes filled without anti-aliasing
// on white, each coded root in its own near-black grey and every other stroke in
// one more, so that a flood fill started inside a coded root stops exactly at
// that root's edge even where strokes of different roots touch or cross.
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

// The ink of coded root g (g = 0..3, code order): grey level 6·g.
QRgb codedRootInk(int g);
// The ink of every stroke that is not part of a coded root: grey level 24.
// Those strokes are never filled, so they may share one ink.
QRgb otherStrokeInk();

// Paints every stroke of glyph in the ink of the root that owns it. Uncoded
// roots and strokes no root owns are painted first, the coded roots last, in
// code order, so that a coded root is cut into pieces only where another coded
// root crosses it. The outermost row and column on every side stay white, so
// copies painted side by side never touch.
GlyphPicture renderGlyphPicture(const HanziGlyph &glyph, const Decomposition &decomposition);

// One glyph record as the picture stores hold it: the picture as a PNG with a
// palette of its inks (exact colours, small file).
QByteArray glyphRecordBytes(const GlyphPicture &picture);

} // namespace zu::datagen
