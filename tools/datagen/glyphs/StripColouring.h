#pragma once
// The component strip as the program paints it: up to four copies of a glyph
// picture 108 pixels apart, copy k colouring the roots of groups 0..k-1 light
// grey and group k green by flood fills from the record's seed points. The data
// compiler uses it to check its seeds and to draw previews of the strip.
#include "data/DataFiles.h"

#include <QImage>

namespace zu::datagen {

constexpr QRgb kEarlierRootColour = 0xFFC8C8C8; // RGB(200, 200, 200)
constexpr QRgb kCurrentRootColour = 0xFF00FF00; // RGB(0, 255, 0)
constexpr int kStripWidth = 432;
constexpr int kStripHeight = 107;

// Pixel of a seed coordinate in twips at 15 twips a pixel: the nearest integer.
int seedPixel(int twips);

// Colours copy k (0..3) of the strip with the seeds of record; any other k
// draws nothing. Seeds are offset by the copy's own cell, 108·k.
void colourCopy(QImage &strip, const CharRecord &record, int k);

// A white strip with `copies` copies of picture, each painted and then coloured.
QImage paintComponentStrip(const QImage &picture, const CharRecord &record, int copies);

} // namespace zu::datagen
