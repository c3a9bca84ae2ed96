#pragma once
// Splits characters into their Wubi 86 roots: for each character the roots in
// the order Wubi reads them, the strokes of the glyph that belong to each root,
// and which of them are coded.
#include "DatagenInputs.h"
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

    const WubiDictionary &dictionary() const { return m_dictionary; }
    const StrokeOrders &strokeOrders() const { return m_orders; }

private:
    QString m_glyphDir;
    WubiDictionary m_dictionary;
    StrokeOrders m_orders;
    bool m_codeExceptions = true;
};

// The decomposition of every character of set.codeOrder.
QHash<QString, Decomposition> decomposeAll(const Inputs &inputs, const CharacterSet &set, bool codeExceptions = true);

} // namespace zu::datagen
