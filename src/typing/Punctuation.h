#pragma once
// Chinese punctuation as a Chinese input method types it in full-width mode:
// the key's ASCII character gives the full-width mark.
//
//   ,  ，    .  。    \  、    ;  ；    :  ：    ?  ？    !  ！
//   "  “ ”   '  ‘ ’   (  （    )  ）    <  《    >  》
//   _  ——   ^  ……
//
// A quote key types the opening or the closing mark, whichever is due (an
// input method alternates them; following the text does the same without
// losing step after a correction). The dash and the ellipsis come as a pair,
// as input methods give them, or one mark when the text has a single one.
#include <QString>
#include <QStringView>

namespace zu {

// Whether c is one of the marks above.
bool isTypedPunctuation(QChar c);
// The text the key types when `due` is the text from the typing position on;
// empty when the key types no punctuation.
QString punctuationFor(QChar key, QStringView due);
// The key that types the mark c; a null QChar when none does.
QChar punctuationKey(QChar c);

// What a key types straight into the text rather than into a code: its
// punctuation mark (an input method first commits the code under way), or,
// where the text has an ASCII letter or digit and no code is under way, the
// key itself. Empty: the key belongs to the code.
QString directText(QChar key, QStringView due, bool codeUnderWay);

} // namespace zu
