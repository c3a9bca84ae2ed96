// A text to type along, as the bytes of a file: detected as UTF-16 (with its
// byte-order mark), UTF-8 or GBK (or refused), and cut to the characters the
// program knows.
#include "FuzzTarget.h"

#include "data/Gbk.h"
#include "typing/PracticeText.h"

using namespace zu;

void fuzzOne(const QByteArray &input)
{
    static const KnownCharacters known(QStringLiteral("中国的一是不了人我在有他这为之大来以个们学习"));
    DecodePracticeText(input, known);
}

void writeSeeds(const SeedWriter &write)
{
    const QString text = QStringLiteral("中国人，我们在这里。Latin 123\n第二行");
    write("utf8", text.toUtf8());
    write("gbk", gbk::encode(text));
    write("utf8-bom", QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        le.append(lo).append(hi);
        be.append(hi).append(lo);
    }
    write("utf16le", le);
    write("utf16be", be);
    write("gbk-valid-utf8", gbk::encode(QStringLiteral("学习")));
}
