#pragma once
// The texts a learner can choose to type along, by kind: the bundled prose and
// poems, and the 1,500 most common characters as three texts of 500 (前/中/后
// 500). Within a kind the texts come shortest first. Each has an id that stays
// the same between runs ("tang/12": the 13th Tang poem of the texts file;
// "common/0".."common/2"), so that a choice can be kept.
#include "data/BundledTexts.h"
#include "typing/PracticeText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zu {

struct CatalogueEntry {
    QString id;
    QString kind;   // as the learner sees it: 唐诗, 宋词, 文选, 常用字
    QString title;
    QString author;
    int length = 0; // the characters typed (ClassifyTextChar), punctuation included
};

class TextCatalogue {
public:
    static constexpr int kCommonBlock = 500;
    static constexpr int kCommonBlocks = 3;

    // commonCharacters: the known characters, most frequent first.
    TextCatalogue(std::vector<BundledText> texts, const QString &commonCharacters, const KnownCharacters &known);

    // The kinds that have texts, in a fixed order (poems first, then prose,
    // then the common characters).
    QStringList kinds() const;
    QList<CatalogueEntry> entries(const QString &kind) const;
    std::optional<CatalogueEntry> entry(const QString &id) const;
    // The text to type (lines joined by '\n'); empty for an unknown id.
    QString text(const QString &id) const;
    // One of the bundled texts, drawn from seed; empty when there are none.
    QString randomId(quint32 seed) const;
    int bundledCount() const { return int(m_texts.size()); }

private:
    std::vector<BundledText> m_texts;
    QString m_common;
    QList<CatalogueEntry> m_entries; // by kind, then shortest first
};

} // namespace zu
