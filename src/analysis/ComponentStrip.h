#pragma once
// The component strip: one copy of the character's glyph per root mark, 108
// pixels apart, copy k showing root k in green and the roots before it in grey.
#include "analysis/CharacterAnalysis.h"
#include "data/ProgramData.h"

#include <QImage>
#include <QSize>

#include <optional>

namespace zu {

constexpr QSize kStripSize(432, 107); // 6,480 × 1,605 twips

// A cleared strip: white, Format_RGB32.
QImage BlankStrip();

// The glyph picture of c from the picture store beside the data files (the
// extension's for a character beyond the 6,764), or nothing when c has none or
// its record is missing, damaged or out of the file's bounds. Reads the one
// record and nothing else.
std::optional<QImage> LoadGlyphPicture(const ProgramData &data, const QString &c);

// Paints `copies` copies of the glyph at (108·j, 0), each at its own size,
// colouring each one before the next is painted. The strip must be Format_RGB32.
void PaintCopies(QImage &strip, const QImage &glyph, int copies, const CharRecord &record);

// The whole step on the strip's own raster: clear it; for a known character
// with its glyph picture, paint and colour one copy per root mark. Returns
// whether a glyph was found (a character without one keeps an empty strip).
bool PaintComponentStrip(QImage &strip, const ProgramData &data, const CharacterAnalysis &analysis);

// Writes the strip as a PNG file with WriteWholeFile: false, with the reason
// in error, when it could not be written completely; a regular file is then
// left as it was (or not created).
bool SaveStrip(const QImage &strip, const QString &path, QString *error = nullptr);

} // namespace zu
