#pragma once
// The phrase table (phrases.dat): every entry of the Wubi 86 dictionary in
// candidate order, and the 6,764 characters most frequent first.
#include "DatagenInputs.h"

#include "data/PhraseTable.h"

#include <vector>

namespace zu::datagen {

// The dictionary's entries put in candidate order.
std::vector<PhraseEntry> phraseTableEntries(std::vector<PhraseEntry> entries);

// Reads the dictionary and the frequency list and writes phrases.dat into the
// output folder. Throws std::runtime_error when a source or the file fails.
void buildPhraseFile(const Inputs &inputs, const CharacterSet &set);

} // namespace zu::datagen
