#pragma once
// The Wubi code fields of a character record.
#include "sources/WubiDictionary.h"

#include "data/DataFiles.h"

namespace zu::datagen {

// Fills text0 (the character), code1 (the full code) and code2, code3 (the
// shortest simple codes, shortest first, when the character has them). A
// simple code is a one-letter code or a beginning of the full code; other short
// entries of the dictionary are not codes of this character's full code and are
// left out. Returns false when the dictionary has no code for the character.
bool fillCodes(CharRecord &record, const QString &ch, const WubiDictionary &dict);

} // namespace zu::datagen
