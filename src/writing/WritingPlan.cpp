/*
 * Builds a WritingPlan from a character's strokes. planWriting maps each stroke to its root and
 * keeps the longest run of strokes whose roots never go back, marking the other strokes as out of
 * order. It then gives each root a colour and a completion whose reading stroke never falls before
 * the previous root's; codeAfter and rootsAfter answer by scanning those completions.
 */
#include "writing/WritingPlan.h"

#include "analysis/RootMarks.h"

#include <algorithm>

namespace zu {

QString WritingPlan::codeAfter(int strokesDone) const
{
    QString code;
    // Stroke indices start at 0, so a root read at stroke 2 counts once strokesDone is 3.
    for (const RootCompletion &c : completions)
        if (c.stroke < strokesDone && !c.letter.isNull())
            code += c.letter;
    return code;
}

QList<int> WritingPlan::rootsAfter(int strokesDone) const
{
    QList<int> roots;
    for (const RootCompletion &c : completions)
        if (c.stroke < strokesDone)
            roots << c.root;
    return roots;
}

int WritingPlan::colourOfRoot(int root) const
{
    int coded = 0;
    // Counts the coded roots before root. E.g. roots coded yes, no, yes give root 2 colour 1 and
    // root 1 kUncodedRoot; a root out of range is treated as uncoded too.
    for (int r = 0; r < glyph.roots.size(); ++r) {
        if (r == root)
            return glyph.roots[r].coded ? coded : kUncodedRoot;
        coded += glyph.roots[r].coded;
    }
    return kUncodedRoot;
}

namespace {

// The strokes (by index) of the longest run, in writing order, whose roots
// never go back in the split's order; of several, the one that ends first.
// The other strokes are those written out of the roots' order.
QList<bool> strokesInReadingOrder(const QList<int> &rootOf)
{
    const int n = int(rootOf.size());
    QList<int> length(n, 1), before(n, -1);
    int best = -1;
    // A longest non-decreasing run found by dynamic programming: length[s] is the longest run
    // ending at s and before[s] is its previous stroke, and strokes with no root never join. E.g.
    // roots 0,1,1,0 give lengths 1,2,3,2, so the last stroke is out of order.
    for (int s = 0; s < n; ++s) {
        if (rootOf[s] < 0)
            continue;
        for (int t = 0; t < s; ++t)
            if (rootOf[t] >= 0 && rootOf[t] <= rootOf[s] && length[t] + 1 > length[s]) {
                length[s] = length[t] + 1;
                before[s] = t;
            }
        // Only a strictly longer run replaces best, so among equal runs the one that ends first
        // wins; when no stroke has a root, best stays -1 and nothing is kept.
        if (best < 0 || length[s] > length[best])
            best = s;
    }
    QList<bool> kept(n, false);
    for (int s = best; s >= 0; s = before[s])
        kept[s] = true;
    return kept;
}

} // namespace

WritingPlan planWriting(const CharacterStrokes &glyph)
{
    WritingPlan plan;
    plan.glyph = glyph;
    const int n = int(glyph.strokes.size());
    const int roots = int(glyph.roots.size());
    plan.strokeColour = QList<int>(n, roots ? kUncodedRoot : kNoSplit);

    QList<int> rootOf(n, -1);
    QList<QList<int>> strokesOf(roots);
    for (int s = 0; s < n; ++s)
        if (const int r = glyph.strokes[s].root; r >= 0 && r < roots) {
            rootOf[s] = r;
            strokesOf[r] << s;
        }
    const QList<bool> kept = strokesInReadingOrder(rootOf);
    plan.outOfOrder = QList<bool>(n, false);
    for (int s = 0; s < n; ++s)
        plan.outOfOrder[s] = rootOf[s] >= 0 && !kept[s];

    for (int r = 0; r < roots; ++r) {
        if (strokesOf[r].isEmpty())
            continue;
        int written = -1;
        for (int s : strokesOf[r])
            if (kept[s])
                written = std::max(written, s);
        if (written < 0)
            written = strokesOf[r].last();
        const int colour = plan.colourOfRoot(r);
        for (int s : strokesOf[r])
            plan.strokeColour[s] = colour;
        // Raising read to the previous completion's stroke keeps the completions' strokes
        // non-decreasing; e.g. a root written at stroke 4 after a root read at stroke 6 is itself
        // read at 6.
        const int read = plan.completions.isEmpty() ? written : std::max(written, plan.completions.last().stroke);
        plan.completions << RootCompletion{r, read, glyph.roots[r].coded ? glyph.roots[r].key : QChar(), colour,
                                           written};
    }
    return plan;
}

bool WritingPlan::writtenLate(int stroke) const
{
    const int root = glyph.strokes[stroke].root;
    // Any earlier stroke belonging to a root later in the split means this stroke came late.
    for (int s = 0; s < stroke; ++s)
        if (glyph.strokes[s].root > root)
            return true;
    return false;
}

QColor strokeColour(int colourClass)
{
    if (colourClass >= 0)
        return QColor(KeyLineColour(colourClass));
    return colourClass == kUncodedRoot ? QColor(150, 150, 150) : QColor(40, 40, 40);
}

QString shapeName(CharacterShape shape)
{
    switch (shape) {
    case CharacterShape::LeftRight: return QStringLiteral("左右型");
    case CharacterShape::TopBottom: return QStringLiteral("上下型");
    case CharacterShape::Other: return QStringLiteral("杂合型");
    case CharacterShape::None: break;
    }
    return {};
}

} // namespace zu
