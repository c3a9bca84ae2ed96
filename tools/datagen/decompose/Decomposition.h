#pragma once
// A character split into its Wubi 86 roots, as the decomposition step leaves it
// for the glyph step.
#include <QChar>
#include <QList>
#include <QString>

namespace zu::datagen {

struct RootUse {
    QString root;       // the root as text: "囗", "王", "丶" …
    QChar key;          // the key that carries it, 'a'..'y'
    int column = 0;     // its column on that key's row of the root sheet, 0..9
    QList<int> strokes; // its strokes: 0-based indices into the hanzi-writer stroke list
};

struct Decomposition {
    QList<RootUse> roots; // every root, in writing order
    QList<int> coded;     // indices into roots of the coded roots: first, second, third, last (at most 4)
    QString flag;         // empty, or why the split is uncertain
    // The code the roots give by the coding rules: the keys of the coded roots,
    // for two or three roots the identification key of their last stroke; a
    // whole-character root's key-name or character-root code. It equals the
    // dictionary's full code whenever the split passes the code check.
    QString code;

    QList<RootUse> codedRoots() const
    {
        QList<RootUse> out;
        for (int i : coded)
            out << roots[i];
        return out;
    }
};

} // namespace zu::datagen
