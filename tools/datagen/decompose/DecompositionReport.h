#pragma once
// The decomposition report, reports/decomposition.tsv: one line per character
// with its codes, its coded roots and their strokes, and why a split is
// uncertain. It is also where the code check is measured.
#include "DatagenInputs.h"
#include "decompose/Decomposition.h"
#include "sources/WubiDictionary.h"

#include <QHash>
#include <QString>

namespace zu::datagen {

// One report line (without the line end) and the header.
QString reportHeader();
QString reportLine(const QString &ch, const QString &fullCode, const QString &shownCode,
                   const Decomposition &d);

// The share of characters whose coded roots give their full code, 0..1.
double codeCheckRate(const QStringList &chars, const WubiDictionary &dict,
                     const QHash<QString, Decomposition> &decompositions);

// The code exceptions the program shows as such: one line per character whose
// split, found by the rules, does not give the dictionary's full code (the
// character, a tab, that code), in the order of chars.
QString codeExceptionList(const QStringList &chars, const WubiDictionary &dict,
                          const QHash<QString, Decomposition> &decompositions);

// Writes the report for the characters of set.codeOrder, in that order. Throws
// std::runtime_error when the file cannot be written.
void writeDecompositionReport(const Inputs &inputs, const CharacterSet &set,
                              const QHash<QString, Decomposition> &decompositions);

// Writes the code exceptions to pictures/codeexceptions.txt, compiled into the
// program beside the root sheet.
void writeCodeExceptionList(const Inputs &inputs, const CharacterSet &set,
                            const QHash<QString, Decomposition> &decompositions);

} // namespace zu::datagen
