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
    // The stroke after which the root is written; earlier than `stroke` when
    // a root before it in the split is still being written (官's 丨 waits for コ).
    int written = 0;
};

struct WritingPlan {
    CharacterStrokes glyph;
    QList<int> strokeColour;           // per stroke: 0..3, kUncodedRoot or kNoSplit
    QList<bool> outOfOrder;            // per stroke: written out of the order its root is read in
    QList<RootCompletion> completions; // in reading order; their strokes never decrease

    int strokeCount() const { return int(glyph.strokes.size()); }
    bool hasSplit() const { return !glyph.roots.isEmpty(); }
    bool hasIdentification() const { return !glyph.identificationKey.isNull() && glyph.identificationStroke >= 0; }
    // The code written once the first `strokesDone` strokes are drawn; the
    // identification letter is added by the caller when that step is shown.
    QString codeAfter(int strokesDone) const;
    // The roots read once the first `strokesDone` strokes are drawn.
    QList<int> rootsAfter(int strokesDone) const;
    // An out-of-order stroke is either written after a root that is read
    // after its own (国's closing 一, after 王) or before a root read before
    // its own (官's 丨, before the コ).
    bool writtenLate(int stroke) const;
    // The index among the coded roots, or kUncodedRoot.
    int colourOfRoot(int root) const;
};

// Roots are read in the split's order. The strokes written out of that order
// are the fewest that break it: 国's closing 一 (written last, part of 囗, read
// first), 官's 丨 (written before the コ that is read before it), the dot of
// 我's 戈 (read before the 丿, written after it). A root is written with its
// last stroke that is in order (with its last stroke when none is), and read
// then, or when the root before it is read if that is later (官's 丨 waits for
// the コ), so that the code grows in code order.
WritingPlan planWriting(const CharacterStrokes &glyph);

// The colour a stroke is drawn in: the key line colours for coded roots.
QColor strokeColour(int colourClass);

// 左右, 上下, 杂合.
QString shapeName(CharacterShape shape);

} // namespace zu
