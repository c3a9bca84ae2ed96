#pragma once
// The input side of type-along practice, as an input method behaves: code
// letters typed so far, the candidates the phrase table has for them
// (characters and phrases in the dictionary's order), and the keys that commit
// one. No widgets: the panel forwards keys and shows code(), pageCandidates().
//
//   letter    adds to the code; a fourth letter with exactly one candidate
//             commits it; a fifth letter first commits the first candidate of
//             the four (or drops four letters that have none)
//   Space     commits the first candidate on the page
//   1-9       commits that candidate on the page
//   - / =     the previous / next page
//   Backspace drops the last letter; Escape drops the whole code
// 'z' is an ordinary letter here, not a wildcard: no dictionary code has it,
// so a code with z has no candidates.
#include "data/PhraseTable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zu {

class CandidateEngine {
public:
    static constexpr int kPageSize = 9;
    static constexpr int kMaxCode = 4;

    explicit CandidateEngine(const PhraseTable *table) : m_table(table) {}

    // Only candidates whose text the filter accepts are offered (the
    // character set setting); none: every candidate. Clears the code.
    void setFilter(std::function<bool(const QString &text)> filter);

    // Each key returns the text it committed (empty when none).
    QString letter(QChar c);
    QString space();
    QString pick(int number); // 1-based place on the page
    // Both return false when there was no code to change.
    bool backspace();
    bool escape();
    void nextPage();
    void previousPage();

    const QString &code() const { return m_code; }
    int candidateCount() const { return int(m_candidates.size()); }
    int page() const { return m_page; }
    int pageCount() const { return (candidateCount() + kPageSize - 1) / kPageSize; }
    // The texts of the candidates on the page, and their codes (a longer code
    // shows what is still to type).
    QStringList pageCandidates() const;
    QStringList pageCodes() const;

private:
    const PhraseTable *m_table;
    QString m_code;
    std::function<bool(const QString &)> m_filter;
    std::vector<int> m_candidates; // rows of the table, in its order
    int m_page = 0;

    void setCode(const QString &code);
    QString commit(int index); // index among all candidates
    QStringList pageField(QString (PhraseTable::*field)(int) const) const;
};

} // namespace zu
