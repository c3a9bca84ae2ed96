#pragma once
// Colours the roots of one glyph copy in the component strip: copy k shows root
// k in green and the roots before it in light grey, by flood fills from the seed
// points stored with the character (one seed inside each piece of a root).
#include "data/DataFiles.h"

#include <QImage>
#include <QPoint>

#include <vector>

namespace zu {

constexpr QRgb kHighlightColour = qRgb(0, 255, 0);  // 65280 as the program stores colours
constexpr QRgb kEarlierRootColour = qRgb(200, 200, 200);
constexpr int kCopyWidth = 108; // strip pixels from one copy to the next
constexpr int kCopies = 4;

struct SeedFill {
    QPoint at; // strip pixel
    QRgb colour;
    friend bool operator==(const SeedFill &, const SeedFill &) = default;
};

// The strip pixel of a seed coordinate: seeds are stored in twips at a fixed 15
// twips a pixel, whatever the screen; for whole twips v/15 is never halfway
// between two integers, so this is the nearest pixel.
int SeedPixel(int twips);

// The fills that colour copy k, in the order they must be made: groups 0..k,
// grey before green; within a group the seed points in order until the first
// one whose x or y is below 1. Seeds are twips of the glyph picture at 15 twips
// a pixel, offset by the copy's cell (108·k) and not clipped to it. Empty for a
// k outside 0..3.
std::vector<SeedFill> ComponentFills(const CharRecord &record, int k);

// Makes the fills of copy k on the strip, each one seeing the strip as the
// earlier ones left it.
void ColourComponents(QImage &strip, const CharRecord &record, int k);

} // namespace zu
