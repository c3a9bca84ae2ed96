#pragma once
// Small characters built by hand for the writing tests: straight strokes laid
// out left to right, each with a median along its middle, and a split given
// as the root of every stroke.
#include "data/StrokeFile.h"

namespace zu::test {

struct RootSpec {
    QString text;
    char key;
    bool coded;
};

inline CharacterStrokes makeCharacter(const QList<int> &strokeRoots, const QList<RootSpec> &roots,
                                      const QString &code, QChar idKey = {}, int idStroke = -1)
{
    CharacterStrokes c;
    c.character = U'国';
    for (int s = 0; s < strokeRoots.size(); ++s) {
        WrittenStroke w;
        const double x = 80 + s * 100;
        w.outline.addRect(QRectF(x - 30, 100, 60, 200 + 40 * s));
        w.median = {QPointF(x, 110), QPointF(x, 290 + 40 * s)};
        w.root = strokeRoots[s];
        c.strokes << w;
    }
    for (const RootSpec &r : roots)
        c.roots << StrokeRoot{r.text, QChar(r.key), 0, r.coded};
    c.splitCode = c.dictionaryCode = code;
    c.identificationKey = idKey;
    c.identificationStroke = idStroke;
    if (!idKey.isNull())
        c.shape = CharacterShape::Other;
    return c;
}

// 国: 囗 takes the first two strokes and the closing last one; 王, then 丶;
// three roots, so the code ends in the identification letter i (杂合).
inline CharacterStrokes guo()
{
    return makeCharacter({0, 0, 1, 1, 1, 1, 2, 0},
                         {{QStringLiteral("囗"), 'l', true}, {QStringLiteral("王"), 'g', true},
                          {QStringLiteral("丶"), 'y', true}},
                         QStringLiteral("lgyi"), u'i', 6);
}

// 我: 丿 扌 乙, the dot of 戈 (read before the 丿 though written last, a middle
// root and so not coded), then the 丿: four coded roots, no identification.
inline CharacterStrokes wo()
{
    return makeCharacter({0, 1, 1, 1, 2, 4, 3},
                         {{QStringLiteral("丿"), 't', true}, {QStringLiteral("扌"), 'r', true},
                          {QStringLiteral("乙"), 'n', true}, {QStringLiteral("丶"), 'y', false},
                          {QStringLiteral("丿"), 't', true}},
                         QStringLiteral("trnt"));
}

} // namespace zu::test
