#include "typing/TypeAlong.h"

namespace zu {

void TypeAlong::countKey(qint64 nowMs)
{
    if (m_startMs < 0)
        m_startMs = nowMs;
    ++m_keys;
}

void TypeAlong::countBackspace(qint64 nowMs)
{
    countKey(nowMs);
    ++m_backspaces;
}

std::vector<int> TypeAlong::commit(const QString &text, qint64 nowMs)
{
    std::vector<int> wrong;
    if (m_startMs < 0)
        m_startMs = nowMs;
    for (QChar c : text) {
        if (finished())
            break;
        const int at = position();
        m_typed += c;
        if (c != m_target[at]) {
            ++m_wrong;
            wrong.push_back(at);
        }
    }
    if (finished() && m_endMs < 0)
        m_endMs = nowMs;
    return wrong;
}

bool TypeAlong::takeBack()
{
    if (m_typed.isEmpty())
        return false;
    if (isWrong(position() - 1))
        --m_wrong;
    m_typed.chop(1);
    m_endMs = -1;
    return true;
}

bool TypeAlong::isWrong(int at) const
{
    return at >= 0 && at < position() && m_typed[at] != m_target[at];
}

TypingFigures TypeAlong::figures(qint64 nowMs) const
{
    TypingFigures f;
    f.typed = position();
    f.wrong = m_wrong;
    f.keys = m_keys;
    f.backspaces = m_backspaces;
    f.elapsedMs = m_startMs < 0 ? 0 : (m_endMs >= 0 ? m_endMs : nowMs) - m_startMs;
    if (f.elapsedMs > 0)
        f.charsPerMinute = f.typed * 60000.0 / double(f.elapsedMs);
    if (f.typed > 0) {
        f.accuracy = double(f.typed - f.wrong) / f.typed;
        f.keysPerChar = double(f.keys) / f.typed;
    }
    return f;
}

} // namespace zu
