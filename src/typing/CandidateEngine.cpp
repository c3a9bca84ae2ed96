#include "typing/CandidateEngine.h"

namespace zu {

void CandidateEngine::setCode(const QString &code)
{
    m_code = code;
    m_page = 0;
    m_candidates = m_code.isEmpty() || !m_table ? PhraseTable::Range{} : m_table->lookupPrefix(m_code);
}

QString CandidateEngine::commit(int index)
{
    if (index < 0 || index >= candidateCount())
        return {};
    const QString text = m_table->text(m_candidates.begin + index);
    setCode({});
    return text;
}

QString CandidateEngine::letter(QChar c)
{
    c = c.toLower();
    if (c < u'a' || c > u'z')
        return {};
    QString committed;
    if (m_code.size() == kMaxCode) {
        committed = commit(0);
        setCode({});
    }
    setCode(m_code + c);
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
    const int first = m_candidates.begin + m_page * kPageSize;
    for (int i = first; i < std::min(first + kPageSize, m_candidates.end); ++i)
        out << (m_table->*field)(i);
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
