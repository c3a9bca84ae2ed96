/*
 * Builds phrases.dat by loading the Wubi dictionary and the frequency list, putting the character
 * set's codeOrder characters in frequency-rank order and the dictionary entries in candidate
 * order, then writing both through writePhraseTable. A file that cannot be opened or written ends
 * the build with std::runtime_error, and the count of malformed dictionary lines is reported.
 */
#include "tables/PhraseData.h"

#include "sources/FrequencyList.h"
#include "sources/WubiDictionary.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace zu::datagen {

std::vector<PhraseEntry> phraseTableEntries(std::vector<PhraseEntry> entries)
{
    // A stable sort keeps the dictionary's own order among entries that phraseEntryBefore does not
    // tell apart.
    std::stable_sort(entries.begin(), entries.end(), phraseEntryBefore);
    return entries;
}

void buildPhraseFile(const Inputs &inputs, const CharacterSet &set)
{
    const WubiEntries wubi = loadWubiEntries(inputs.wubiDictionary);
    const FrequencyList frequency = loadFrequencyList(inputs.hanziDataDir() + "/frequencyjunda.txt.js");

    QStringList common = set.codeOrder;
    // A stable sort keeps characters with equal rank in their codeOrder order.
    std::stable_sort(common.begin(), common.end(), [&](const QString &a, const QString &b) {
        return frequency.rank(a) < frequency.rank(b);
    });

    const std::vector<PhraseEntry> entries = phraseTableEntries(wubi.entries);
    QFile f(inputs.outDir + "/" + PhraseTable::fileName);
    if (!f.open(QIODevice::WriteOnly) || !writePhraseTable(f, entries, common.join(QString())))
        throw std::runtime_error("cannot write " + f.fileName().toStdString());
    std::printf("phrase table: %zu entries, %d malformed lines\n", entries.size(), wubi.malformedLines);
}

} // namespace zu::datagen
