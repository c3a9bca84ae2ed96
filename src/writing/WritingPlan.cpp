#include "writing/WritingPlan.h"

#include "analysis/RootMarks.h"

#include <algorithm>

namespace zu {

QString WritingPlan::codeAfter(int strokesDone) const
{
    QString code;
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
    for (int r = 0; r < glyph.roots.size(); ++r) {
        if (r == root)
            return glyph.roots[r].coded ? coded : kUncodedRoot;
        coded += glyph.roots[r].coded;
    }
    return kUncodedRoot;
}

WritingPlan planWriting(const CharacterStrokes &glyph)
{
    WritingPlan plan;
    plan.glyph = glyph;
    const int n = int(glyph.strokes.size());
    const int roots = int(glyph.roots.size());
    plan.outOfOrder = QList<bool>(n, false);
    plan.strokeColour = QList<int>(n, roots ? kUncodedRoot : kNoSplit);

    QList<QList<int>> strokesOf(roots);
    for (int s = 0; s < n; ++s)
        if (const int r = glyph.strokes[s].root; r >= 0 && r < roots)
            strokesOf[r] << s;
    for (int r = 0; r < roots; ++r) {
        if (strokesOf[r].isEmpty())
            continue;
        int laterFirst = n;
        for (int later = r + 1; later < roots; ++later)
            for (int s : strokesOf[later])
                laterFirst = std::min(laterFirst, s);
        int readAt = -1;
        for (int s : strokesOf[r]) {
            if (s < laterFirst)
                readAt = std::max(readAt, s);
            else
                plan.outOfOrder[s] = true;
        }
        if (readAt < 0)
            readAt = strokesOf[r].last();
        const int colour = plan.colourOfRoot(r);
        for (int s : strokesOf[r])
            plan.strokeColour[s] = colour;
        plan.completions << RootCompletion{r, readAt, glyph.roots[r].coded ? glyph.roots[r].key : QChar(), colour};
    }
    std::stable_sort(plan.completions.begin(), plan.completions.end(),
                     [](const RootCompletion &a, const RootCompletion &b) { return a.stroke < b.stroke; });
    return plan;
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
