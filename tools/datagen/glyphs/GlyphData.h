#pragma once
// The glyph side of the data: the Wubi root decomposition of every character, the
// glyph pictures coloured root by root, the colouring seeds, the root table, the
// root sheet and the keyboard picture, and the decomposition report.
#include "DatagenInputs.h"
#include "decompose/Decomposition.h"

#include <QHash>
#include <QString>

namespace zu::datagen {

// Decomposes every character, fills the seed blocks of set.records and writes
// ppdata.dll, pppict.dll, zgdata.dll, wbtxts.dll, pictures/keyboard.png,
// pictures/rootsheet.png, pictures/rootcards.png, reports/decomposition.tsv and
// reports/strips.png (the
// component strip of a few characters, painted from the written records).
// Returns the decompositions (for the stroke file, written once the extension
// has added its own). Throws std::runtime_error on a missing source or a file
// it cannot write.
QHash<QString, Decomposition> buildGlyphData(const Inputs &inputs, CharacterSet &set);

} // namespace zu::datagen
