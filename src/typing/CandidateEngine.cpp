/*
 * Holds the typed code and the filtered table rows whose code starts with it, recomputing them
 * whenever the code changes. Keys change the code or commit a candidate, which clears it, and the
 * page methods move a nine-wide window over the rows.
 */
#include "typing/CandidateEngine.h"

namespace zu {

void CandidateEngine::setFilter(std::function<bool(const QString &text)> filter)
{
    m_filter = std::move(filter);
    setCode({});
}

void CandidateEngine::setCode(const QString &code)
{
    m_code = code;
    m_page = 0;
    m_candidates.clear();
    // An empty code offers nothing rather than the whole table.
    if (m_code.isEmpty() || !m_table)
        return;
    const PhraseTable::Range r = m_table->lookupPrefix(m_code);
    m_candidates.reserve(size_t(r.end - r.begin));
    for (int i = r.begin; i < r.end; ++i)
        if (!m_filter || m_filter(m_table->text(i)))
            m_candidates.push_back(i);
}

QString CandidateEngine::commit(int index)
{
    if (index < 0 || index >= candidateCount())
        return {};
    const QString text = m_table->text(m_candidates[size_t(index)]);
    setCode({});
    return text;
}

QString CandidateEngine::letter(QChar c)
{
    c = c.toLower();
    if (c < u'a' || c > u'z')
        return {};
    QString committed;
    // A fifth letter first commits the first candidate of the full code. If there is none, commit
    // returns empty and the four letters are dropped anyway.
    if (m_code.size() == kMaxCode) {
        committed = commit(0);
        setCode({});
    }
    setCode(m_code + c);
    // A full code with a single candidate commits at once, and its text is appended to any earlier
    // commit.
    if (m_code.size() == kMaxCode && candidateCount() == 1)
        committed += commit(0);
    return committed;
}

QString CandidateEngine::space()
{
    if (m_code.isEmpty())
        return {};
    if (candidateCount() == 0) {
        setCode({});
        return {};
    }
    return commit(m_page * kPageSize);
}

QString CandidateEngine::pick(int number)
{
    if (number < 1 || number > kPageSize)
        return {};
    // Numbers count from the shown page: on page 1, key 3 means candidate 11.
    const int index = m_page * kPageSize + number - 1;
    return index < candidateCount() ? commit(index) : QString();
}

bool CandidateEngine::backspace()
{
    if (m_code.isEmpty())
        return false;
    setCode(m_code.chopped(1));
    return true;
}

bool CandidateEngine::escape()
{
    if (m_code.isEmpty())
        return false;
    setCode({});
    return true;
}

void CandidateEngine::nextPage()
{
    if (m_page + 1 < pageCount())
        ++m_page;
}

void CandidateEngine::previousPage()
{
    if (m_page > 0)
        --m_page;
}

QStringList CandidateEngine::pageField(QString (PhraseTable::*field)(int) const) const
{
    QStringList out;
    // The last page may be short: 20 candidates give 9, 9 and 2.
    const int first = m_page * kPageSize;
    for (int i = first; i < std::min(first + kPageSize, candidateCount()); ++i)
        out << (m_table->*field)(m_candidates[size_t(i)]);
    return out;
}

QStringList CandidateEngine::pageCandidates() const
{
    return pageField(&PhraseTable::text);
}

QStringList CandidateEngine::pageCodes() const
{
    return pageField(&PhraseTable::code);
}

} // namespace zu
