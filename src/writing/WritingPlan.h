#pragma once
// What writing a character out teaches, worked out from its strokes and split
// alone: the colour of every stroke, the moment each root is read (and its
// code letter written), the strokes a root takes out of writing order, and
// the identification step. Nothing here draws.
#include "data/StrokeFile.h"

#include <QChar>
#include <QColor>
#include <QList>
#include <QString>

namespace zu {

// The colour class of a stroke: the index of its root among the coded roots
// (0..3, the key lines' colours), or one of these.
constexpr int kUncodedRoot = -1; // a middle root that the code passes over (grey)
constexpr int kNoSplit = -2;     // the character has no split (plain ink)

// One root read: after stroke `stroke` is drawn, root `root` is complete as
// Wubi reads it, and the code grows by `letter` when the root is coded.
struct RootCompletion {
    int root = 0;
    int stroke = 0;
    QChar letter; // null for an uncoded root
    int colour = kUncodedRoot;
};

struct WritingPlan {
    CharacterStrokes glyph;
    QList<int> strokeColour;           // per stroke: 0..3, kUncodedRoot or kNoSplit
    QList<bool> outOfOrder;            // per stroke: its root is read before strokes written earlier
    QList<RootCompletion> completions; // in drawing order (by stroke, then reading order)

    int strokeCount() const { return int(glyph.strokes.size()); }
    bool hasSplit() const { return !glyph.roots.isEmpty(); }
    bool hasIdentification() const { return !glyph.identificationKey.isNull() && glyph.identificationStroke >= 0; }
    // The code written once the first `strokesDone` strokes are drawn; the
    // identification letter is added by the caller when that step is shown.
    QString codeAfter(int strokesDone) const;
    // The roots read once the first `strokesDone` strokes are drawn.
    QList<int> rootsAfter(int strokesDone) const;
    // The index among the coded roots, or kUncodedRoot.
    int colourOfRoot(int root) const;
};

// Roots are read in the split's order. A root is read when its last stroke
// that comes before every later root's first stroke is drawn; its strokes
// after that point (国's closing 一, written last but part of 囗) are out of
// writing order. A root with no such stroke (the dot of 我's 戈, read before
// the 丿 but written after it) is read when its last stroke is drawn.
WritingPlan planWriting(const CharacterStrokes &glyph);

// The colour a stroke is drawn in: the key line colours for coded roots.
QColor strokeColour(int colourClass);

// 左右, 上下, 杂合.
QString shapeName(CharacterShape shape);

} // namespace zu
