#pragma once
// The two orders of the 6,764 characters the program knows in depth (the 6,763
// of GB 2312 and 镕): the code-order index selects a character's record in
// wbdata.dll, the pinyin-order index its glyph picture in pppict.dll.
#include <QString>

namespace zu {

constexpr int kCharCount = 6764;

// 0-based position of text's first occurrence in list, or -1. Only positions
// 0..kCharCount-1 are characters; a hit on the closing CR LF is reported as it
// falls, and callers that index tables must check the range (see isCharIndex).
int ListIndex(const QString &list, const QString &text);

inline bool isCharIndex(int index) { return index >= 0 && index < kCharCount; }

// The character lists, kept in memory once loaded (loading afresh each time
// gives the same text).
class CharLists {
public:
    CharLists() = default;
    CharLists(QString pinyinOrder, QString codeOrder)
        : m_pinyinOrder(std::move(pinyinOrder)), m_codeOrder(std::move(codeOrder)) {}

    int CodeOrderIndex(const QString &text) const { return ListIndex(m_codeOrder, text); }
    int PinyinOrderIndex(const QString &text) const { return ListIndex(m_pinyinOrder, text); }

    const QString &pinyinOrder() const { return m_pinyinOrder; }
    const QString &codeOrder() const { return m_codeOrder; }

private:
    QString m_pinyinOrder;
    QString m_codeOrder;
};

} // namespace zu
