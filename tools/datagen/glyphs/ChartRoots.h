#pragma once
// The root chart as the pictures draw it: every cell's root as font text, or,
// where the chart names a sample character, as the outlines of the sample's
// strokes that show the root.
#include "glyphs/KeyRoots.h"
#include "sources/HanziWriterData.h"

namespace zu::datagen {

// The given strokes of glyph as one path, y down (the package's y axis turned).
// Throws std::runtime_error when a stroke number is out of range.
QPainterPath strokesOutline(const HanziGlyph &glyph, const QList<int> &strokes);

// Every cell of rootChart(); sample characters' outlines come from
// hanziWriterDir. Throws std::runtime_error when a sample's outlines are missing.
KeyRoots chartKeyRoots(const QString &hanziWriterDir);

} // namespace zu::datagen
