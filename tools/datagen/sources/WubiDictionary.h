#pragma once
// The Wubi 86 codes of single characters, from the Rime Wubi 86 dictionary
// (Debian package rime-data-wubi, wubi86.dict.yaml).
#include <QHash>
#include <QString>
#include <QStringList>

#include "data/PhraseTable.h"

#include <vector>

namespace zu::datagen {

struct WubiDictionary {
    // Every code of a character, in the order the dictionary lists them, without
    // duplicates; codes beginning with 'z' are the dictionary's own helpers and
    // are left out.
    QHash<QString, QStringList> codes;
    int malformedLines = 0;

    // The longest code (the full code), or empty.
    QString fullCode(const QString &ch) const;
    // Codes shorter than the full code, shortest first.
    QStringList simpleCodes(const QString &ch) const;
};

// Every entry of the dictionary (characters and phrases) in its order, with the
// line it is on and its weight (0 when the line gives none); commented lines and
// codes beginning with z are left out.
struct WubiEntries {
    std::vector<PhraseEntry> entries;
    int malformedLines = 0;
};
WubiEntries loadWubiEntries(const QString &path);

// The single characters' codes from the dictionary at path. Throws std::runtime_error when the file cannot
// be read.
WubiDictionary loadWubiDictionary(const QString &path);

} // namespace zu::datagen
