/*
 * Judges a typed drill code against the accepted codes. It also turns key presses into the typed
 * code, counting keys and backspaces for one answer until clear() starts the next.
 */
#include "practice/CodeCheck.h"

#include <Qt>

namespace zu::practice {

CodeVerdict CheckCode(const QString &character, const QString &typed, const QStringList &codes)
{
    CodeVerdict v;
    v.right = !typed.isEmpty() && codes.contains(typed);
    // This applies only when the first, shortest code is strictly shorter than the typed one:
    // typing gdi with codes gd gdi sets shorter to gd.
    if (v.right && !codes.isEmpty() && codes.first().size() < typed.size())
        v.shorter = codes.first();
    v.answerLine = character + QStringLiteral("  ") + codes.join(u' ');
    if (!v.shorter.isEmpty())
        v.answerLine += QStringLiteral(" · 可简打 ") + v.shorter;
    return v;
}

CodeEntry::Result CodeEntry::key(int qtKey, const QString &text)
{
    if (qtKey == Qt::Key_Escape) {
        // A half-typed code is cleared first, as an input method does.
        if (m_typed.isEmpty())
            return Result::Skipped;
        // Escape on a half-typed code counts as a key, while Escape with nothing typed skips
        // without counting.
        ++m_keys;
        m_typed.clear();
        return Result::Edited;
    }
    if (qtKey == Qt::Key_Backspace) {
        // Backspace is counted as a key even with nothing to remove, but only an actual removal
        // adds to backspaces.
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
        // The letter comes from the key code, not from text, so Shift+G and g both add 'g'. The
        // fourth letter submits at once.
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
