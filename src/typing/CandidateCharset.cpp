#include "typing/CandidateCharset.h"

#include "data/Gbk.h"

namespace zu {

CharsetFilter::CharsetFilter(CandidateCharset charset, const QString &gb2312) : m_charset(charset)
{
    if (charset == CandidateCharset::All)
        return;
    m_set = QBitArray(0x10000);
    if (charset == CandidateCharset::Gb2312) {
        for (QChar c : gb2312)
            m_set.setBit(c.unicode());
        return;
    }
    // GBK holds no character beyond the BMP. Its set is read off in one
    // conversion: every double-byte code, each on a line of its own so that a
    // code without a character cannot shift the next one.
    QByteArray codes;
    codes.reserve(126 * 191 * 3);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            codes.append(char(lead)).append(char(trail)).append('\n');
        }
    for (const QString &line : gbk::decode(codes).split(u'\n'))
        if (line.size() == 1 && line[0] != QChar(QChar::ReplacementCharacter) && !line[0].isSurrogate())
            m_set.setBit(line[0].unicode());
}

bool CharsetFilter::accepts(const QString &text) const
{
    if (m_charset == CandidateCharset::All)
        return true;
    for (QChar c : text)
        if (c.unicode() >= 0x80 && (c.isSurrogate() || !m_set.testBit(c.unicode())))
            return false;
    return true;
}

CandidateCharset CharsetFromNumber(int n)
{
    switch (n) {
    case int(CandidateCharset::Gb2312):
        return CandidateCharset::Gb2312;
    case int(CandidateCharset::All):
        return CandidateCharset::All;
    default:
        return CandidateCharset::Gbk;
    }
}

} // namespace zu
