#pragma once
// The text tables (strings 101-120, 122, 123) and the code fields of the
// character records.
#include "DatagenInputs.h"

namespace zu::datagen {

// Builds the tables from Unihan, the Wubi dictionary, cnchar-order and the
// character-frequency list; writes strings/<id>.txt; returns the character set
// with code1..code3 filled. Throws std::runtime_error on a missing source.
CharacterSet buildCharacterTables(const Inputs &inputs);

} // namespace zu::datagen
