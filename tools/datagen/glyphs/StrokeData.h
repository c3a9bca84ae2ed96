#pragma once
// strokes.dat: the strokes of every character the glyph package has, as
// vector outlines and median lines in writing order, with the roots the
// decomposition gives each character and the strokes each root takes (the
// program shows the split from this one source and never recomputes it).
#include "DatagenInputs.h"
#include "data/StrokeFile.h"
#include "decompose/Decomposition.h"
#include "sources/HanziWriterData.h"

#include <QHash>
#include <QString>

namespace zu::datagen {

// What the file holds for one character: its glyph, and its split when d has
// roots. classes are the stroke classes (g h t y n) in writing order, used to
// find the stroke the identification code is read from; dictionaryCode is the
// dictionary's full code.
StrokeSource strokeSource(const QString &ch, const HanziGlyph &glyph, const Decomposition &d,
                          const QString &classes, const QString &dictionaryCode);

// The stroke an identification code names: the last stroke in writing order of
// the last coded root whose class is the code's zone (the passed-over dot of 戈
// is not it); when that root is 辶 or 廴, the root before it is looked at first
// (这 is read from 文's last stroke). -1 when the code has no identification letter.
int identificationStroke(const Decomposition &d, const QString &classes);

// Writes outDir/strokes.dat for every character of the glyph package. Throws
// std::runtime_error when the file cannot be written.
void writeStrokeData(const Inputs &inputs, const QHash<QString, Decomposition> &decompositions);

} // namespace zu::datagen
