#pragma once
// The analysis area's controls, built and filled the same way in both windows:
// the main window's query box analysis and the practice window's explanation
// of a miss. The controls lie at the main window's places, shifted by an
// origin, so that the key lines meet the keyboard picture drawn at the same
// shift.
#include "analysis/CharacterAnalysis.h"
#include "ui/Controls.h"

#include <QPoint>

#include <array>
#include <functional>
#include <optional>

namespace zu {

struct AnalysisControls {
    std::array<AutoLabel *, 4> captions{}; // 编码 拆分 拼音 and the dictionary
    AutoLabel *code = nullptr;             // the shown code
    AutoLabel *otherCodes = nullptr;       // after it, quieter
    std::array<ImageBox *, 4> roots{};     // root pictures
    AutoLabel *readings = nullptr;
    AutoLabel *link = nullptr;             // online lookup
    std::array<LineControl *, 4> lines{};  // key lines red, green, blue, magenta
    StripPicture *strip = nullptr;         // component strip
    AutoLabel *note = nullptr;             // in the roots' place: no split, or no glyph in the fonts
    QLabel *codeNote = nullptr;            // after the root pictures: "词典编码 … 与拆分不一致"
};

// Creates the controls on parent, in the main window's stacking order, with
// the main window's point origin (twips) at parent's (0, 0).
AnalysisControls BuildAnalysisControls(QWidget *parent, QPoint origin = {});

// The keyboard picture's place for the same origin.
QRect KeyboardPictureRect(QPoint origin = {});

// Fills the controls for an analysis: code line, readings, a root picture and a
// key line per mark (lineOf gives the line in parent pixels), and the strip
// painted from glyph (cleared without one), and the quiet notes: no split, the
// fonts cannot draw the character, the dictionary codes it otherwise than its
// split. For an unknown character only the code line and readings change; the
// strip is cleared.
void ShowAnalysis(AnalysisControls &controls, const CharacterAnalysis &analysis, const QImage &rootSheet,
                  const std::optional<QImage> &glyph, const CharRecord *record,
                  const std::function<QLineF(const RootMark &)> &lineOf);

// A key line as the main window draws it: the mark's line in twips, shifted.
QLineF MarkLine(const RootMark &mark, QPoint origin = {});
// The same line ending at the key that carries the root (its own key in the
// root table) instead of the code letter's.
QLineF RootKeyLine(const RootMark &mark, QPoint origin = {});

} // namespace zu
