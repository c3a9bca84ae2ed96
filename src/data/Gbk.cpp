/*
 * Converts between GBK bytes and UTF-16 text with iconv. Every function uses one loop that
 * replaces each unit that does not convert, instead of stopping. The clean flag tells the strict
 * variants whether any replacement happened.
 */
#include "data/Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace zu::gbk {
namespace {

// Runs iconv over the whole input; an invalid or incomplete sequence is replaced
// (replacement bytes in the target encoding) and the input skips `skip` bytes.
QByteArray convert(const char *to, const char *from, const QByteArray &in, int unitSize,
                   const QByteArray &replacement, bool *clean)
{
    if (clean)
        *clean = true;
    // If the conversion cannot be opened, the result is empty and counts as not clean.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (clean)
            *clean = false;
        return {};
    }
    QByteArray out;
    std::vector<char> buf(4096);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    while (srcLeft > 0) {
        char *dst = buf.data();
        size_t dstLeft = buf.size();
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), qsizetype(buf.size() - dstLeft));
        if (r == size_t(-1)) {
            // E2BIG only means the 4,096-byte buffer filled. Its bytes were already appended, so
            // the loop resumes.
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: replace one input unit and go on.
            if (clean)
                *clean = false;
            out.append(replacement);
            // unitSize is 1 for GBK input and 2 for UTF-16 input, so one byte or one code unit is
            // dropped per replacement. The reset clears any partial conversion state.
            size_t skip = std::min<size_t>(size_t(unitSize), srcLeft);
            src += skip;
            srcLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QString out;
    decodeStrict(bytes, out);
    return out;
}

bool decodeStrict(const QByteArray &bytes, QString &out)
{
    out.clear();
    if (bytes.isEmpty())
        return true;
    // The replacement is already in UTF-16LE form, so it is appended as is.
    static const QByteArray fffd("\xFD\xFF", 2);
    bool clean = true;
    QByteArray utf16 = convert("UTF-16LE", "GBK", bytes, 1, fffd, &clean);
    out = QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
    return clean;
}

QByteArray encode(const QString &text)
{
    if (text.isEmpty())
        return {};
    QByteArray in(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return convert("GBK", "UTF-16LE", in, 2, "?", nullptr);
}

bool encodable(const QString &text)
{
    QByteArray in(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    bool clean = true;
    convert("GBK", "UTF-16LE", in, 2, "?", &clean);
    return clean;
}

} // namespace zu::gbk
