#pragma once
// Which characters the candidate list offers, as an input method's character
// set setting: GB 2312 (the 6,764), GBK (the default: what the usual fonts
// draw) or every character of the dictionary. A candidate is offered when each
// of its characters belongs to the set, so that no candidate shows as an empty
// box where the fonts lack a character (Extension B and beyond).
#include "typing/PracticeText.h"

#include <QBitArray>
#include <QString>

namespace zu {

// Stored as its number: 0, the default, is GBK.
enum class CandidateCharset { Gbk = 0, Gb2312 = 1, All = 2 };

class CharsetFilter {
public:
    // gb2312: the 6,764 characters (the phrase table's common characters).
    CharsetFilter(CandidateCharset charset, const QString &gb2312);

    CandidateCharset charset() const { return m_charset; }
    bool accepts(const QString &text) const;

private:
    CandidateCharset m_charset;
    QBitArray m_set; // the BMP characters of the set; unused for All
};

// The setting as stored (a number) and back; anything else is the default, GBK.
CandidateCharset CharsetFromNumber(int n);

} // namespace zu
