#include "practice/CodeCheck.h"

#include <Qt>

#include <algorithm>

namespace zu::practice {
namespace {

bool isCode(const QString &code)
{
    if (code.isEmpty() || code.size() > CodeEntry::kMaxLength)
        return false;
    return std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

} // namespace

QStringList AllCodes(const CharRecord &record)
{
    QStringList codes;
    for (const QString &code : {record.code1, record.code2, record.code3}) {
        const QString c = code.trimmed();
        if (isCode(c) && !codes.contains(c))
            codes << c;
    }
    std::stable_sort(codes.begin(), codes.end(),
                     [](const QString &a, const QString &b) { return a.size() < b.size(); });
    return codes;
}

CodeVerdict CheckCode(const QString &character, const QString &typed, const QStringList &codes)
{
    CodeVerdict v;
    v.right = !typed.isEmpty() && codes.contains(typed);
    if (v.right && !codes.isEmpty() && codes.first().size() < typed.size())
        v.shorter = codes.first();
    v.answerLine = character + QStringLiteral("  ") + codes.join(u' ');
    if (!v.shorter.isEmpty())
        v.answerLine += QStringLiteral(" · 可简打 ") + v.shorter;
    return v;
}

CodeEntry::Result CodeEntry::key(int qtKey, const QString &text)
{
    if (qtKey == Qt::Key_Escape)
        return Result::Skipped;
    if (qtKey == Qt::Key_Backspace) {
        ++m_keys;
        if (m_typed.isEmpty())
            return Result::Ignored;
        ++m_backspaces;
        m_typed.chop(1);
        return Result::Edited;
    }
    if (qtKey == Qt::Key_Space) {
        if (m_typed.isEmpty())
            return Result::Ignored;
        ++m_keys;
        return Result::Submitted;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z && text.size() == 1 && text.front().isLetter()) {
        ++m_keys;
        m_typed += QChar(u'a' + (qtKey - Qt::Key_A));
        return m_typed.size() >= kMaxLength ? Result::Submitted : Result::Edited;
    }
    return Result::Ignored;
}

void CodeEntry::clear()
{
    m_typed.clear();
    m_keys = 0;
    m_backspaces = 0;
}

} // namespace zu::practice
