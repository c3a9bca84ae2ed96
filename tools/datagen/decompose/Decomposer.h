#pragma once
// Splits characters into their Wubi 86 roots: for each character the roots in
// the order Wubi reads them, the strokes of the glyph that belong to each root,
// and which of them are coded.
#include "DatagenInputs.h"
#include "decompose/ConsistencyCheck.h"
#include "decompose/Decomposition.h"
#include "sources/StrokeOrders.h"
#include "sources/WubiDictionary.h"

#include <QHash>
#include <QString>

namespace zu::datagen {

class Decomposer {
public:
    // Reads the Wubi dictionary and the stroke orders. Throws
    // std::runtime_error when a source is missing.
    explicit Decomposer(const Inputs &inputs);

    // The decomposition of one character; roots empty when the character has no
    // glyph or no stroke order.
    Decomposition decompose(const QString &ch) const;

    // Whether a character that no split gives the code of still gets the split
    // the rules choose, flagged as a code exception (the default), or, to
    // save that search where only splits that pass the code check are kept,
    // no roots.
    void setCodeExceptions(bool on) { m_codeExceptions = on; }
    // The same, where each component given keeps its own split: a split that
    // divides one of them otherwise costs more (卢 is ⺊ 尸 in 垆 as on its own),
    // unless the code leaves no other.
    Decomposition decompose(const QString &ch, const QList<ComponentSplit> &kept) const;

    const WubiDictionary &dictionary() const { return m_dictionary; }
    const StrokeOrders &strokeOrders() const { return m_orders; }

private:
    // pairByIndex: the stroke order's strokes paired with the glyph's index by
    // index, without looking for another order.
    Decomposition split(const QString &ch, const QList<ComponentSplit> &kept, bool pairByIndex) const;

    QString m_glyphDir;
    WubiDictionary m_dictionary;
    StrokeOrders m_orders;
    bool m_codeExceptions = true;
};

// The decomposition of every character of set.codeOrder: each split alone,
// then again, keeping each shared component's own split, for the characters
// whose split divides a component otherwise. Without codeExceptions a
// character that no split gives the code of gets no roots (see
// Decomposer::setCodeExceptions).
QHash<QString, Decomposition> decomposeAll(const Inputs &inputs, const CharacterSet &set, bool codeExceptions = true);

} // namespace zu::datagen
