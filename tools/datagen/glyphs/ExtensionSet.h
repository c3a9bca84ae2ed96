#pragma once
// The characters beyond the 6,764: every character of GBK or of the 2013
// general standard list that the Wubi 86 dictionary codes, with a split,
// seeds and a glyph picture wherever the glyph package draws it and the split
// passes the code check.
#include "DatagenInputs.h"
#include "decompose/Decomposition.h"

#include <QHash>

#include <QString>
#include <QStringList>

namespace zu::datagen {

// The code check over the extension's characters that have glyph data: how
// many got a split that gives the dictionary's full code, and why the others
// did not (a cause per line, with its count, largest first).
struct ExtensionCheck {
    int characters = 0; // characters written to the extension
    int withGlyph = 0;  // of those, drawn by the glyph package
    int split = 0;      // of those, given a split by the decomposer
    int codeMatches = 0; // splits whose code is the dictionary's full code: these are written
    QStringList causes;
    QHash<QString, Decomposition> shown; // the splits written, by character
};

// Whether a character of the dictionary belongs in the extension: not one of
// the 6,764, one whole ideograph, and in GBK or the 2013 list.
bool belongsInExtension(const QString &ch, bool inStandardList, bool inKnownSet);

// Decomposes and draws the extension's characters and writes wbext.dat,
// wbextpict.dat and reports/extension.tsv. Throws std::runtime_error when a
// file cannot be written.
ExtensionCheck buildExtension(const Inputs &inputs, const CharacterSet &set);

} // namespace zu::datagen
