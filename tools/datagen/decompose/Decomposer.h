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
};

// The decomposition of every character of set.codeOrder: each split alone,
// then again, keeping each shared component's own split, for the characters
// whose split divides a component otherwise.
QHash<QString, Decomposition> decomposeAll(const Inputs &inputs, const CharacterSet &set);

} // namespace zu::datagen
