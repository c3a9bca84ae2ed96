/*
 * Reads and writes the phrase table. A header holds the magic, version, record count, text and
 * common block sizes and a CRC-32 of the rest. Then come 20-byte records sorted by packed code,
 * the UTF-8 texts they point into, and one trailing UTF-8 common text. fromBytes checks the whole
 * buffer and keeps it. It builds a sorted array of packed codes for binary-search lookups and a
 * map from text to record indices.
 */
#include "data/PhraseTable.h"

#include "data/DataFiles.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <tuple>

namespace zu {
namespace {

constexpr char kMagic[4] = {'Z', 'U', 'P', 'H'};
constexpr quint32 kVersion = 2;
constexpr qsizetype kHeaderSize = kPhraseTableHeaderSize;
// Record layout: a NUL-padded 4-byte code, the u32 text offset, a u16 length, two zero bytes, the
// u32 line and the u32 weight.
constexpr qsizetype kRecordSize = 20;
constexpr int kMaxCode = 4;

quint32 u32At(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 u16At(const char *p) { return qFromLittleEndian<quint16>(p); }

// The code's letters as one number whose order is the codes' order: first
// letter in the high byte, missing letters zero. 0 when code is not 1-4 letters.
quint32 packCode(QStringView code)
{
    if (code.isEmpty() || code.size() > kMaxCode)
        return 0;
    quint32 packed = 0;
    // Example: "ab" packs to 0x61620000 and "a" to 0x61000000, so a shorter code sorts before its
    // extensions.
    for (int i = 0; i < kMaxCode; ++i) {
        quint32 letter = 0;
        if (i < code.size()) {
            const char16_t c = code[i].unicode();
            if (c < u'a' || c > u'z')
                return 0;
            letter = c;
        }
        packed = (packed << 8) | letter;
    }
    return packed;
}

// The same from a record's four code bytes; 0 when they are not a code.
quint32 packRecordCode(const char *p)
{
    int n = 0;
    while (n < kMaxCode && p[n] != '\0')
        ++n;
    for (int i = n; i < kMaxCode; ++i)
        if (p[i] != '\0')
            return 0;
    return packCode(QString::fromLatin1(p, n));
}

// The text of UTF-8 bytes; false when they are not UTF-8.
bool decodeUtf8(QByteArrayView bytes, QString &out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder(bytes);
    return !decoder.hasError();
}

void appendU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}

} // namespace

quint32 phraseTableChecksum(QByteArrayView body)
{
    // zlib takes at most 4 GB a call: the body is fed in pieces.
    uLong crc = crc32(0L, Z_NULL, 0);
    for (qsizetype at = 0; at < body.size();) {
        const qsizetype piece = std::min<qsizetype>(body.size() - at, 1 << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(body.data() + at), uInt(piece));
        at += piece;
    }
    return quint32(crc);
}

bool phraseEntryBefore(const PhraseEntry &a, const PhraseEntry &b)
{
    const quint32 ca = packCode(a.code), cb = packCode(b.code);
    // Orders by code ascending, then by weight descending (the weights are swapped across the
    // tuples), then by line ascending. So entries "ab" with weights 5 and 9 put weight 9 first.
    return std::tuple(ca, b.weight, a.line) < std::tuple(cb, a.weight, b.line);
}

PhraseTable PhraseTable::load(const QString &appDir)
{
    // Like the other data files: never a device, a pipe or a huge file, which
    // would block or be read whole.
    const QString path = appDir + QLatin1String(fileName);
    QFile f(path);
    if (dataFileProblem(path) || !f.open(QIODevice::ReadOnly))
        return {};
    return read(f);
}

PhraseTable PhraseTable::read(QIODevice &in)
{
    return fromBytes(in.readAll());
}

PhraseTable PhraseTable::fromBytes(const QByteArray &bytes)
{
    if (bytes.size() < kHeaderSize || !std::equal(kMagic, kMagic + 4, bytes.constData()))
        return {};
    const char *h = bytes.constData();
    const quint64 count = u32At(h + 8), textBytes = u32At(h + 12), commonBytes = u32At(h + 16);
    // Example: 3 records, 30 text bytes and 6 common bytes need exactly the header plus 60 + 30 +
    // 6 bytes.
    if (u32At(h + 4) != kVersion
        || quint64(kHeaderSize) + count * kRecordSize + textBytes + commonBytes != quint64(bytes.size()))
        return {};
    // A flipped byte in a text would still read as a valid table.
    if (u32At(h + 20) != phraseTableChecksum(QByteArrayView(bytes).sliced(kHeaderSize)))
        return {};

    PhraseTable t;
    // The buffer is kept because text(), code(), line() and weight() read records from it later.
    t.m_bytes = bytes;
    const qsizetype textStart = kHeaderSize + qsizetype(count) * kRecordSize;
    const QByteArrayView textBlock(bytes.constData() + textStart, qsizetype(textBytes));
    const QByteArrayView common(textBlock.data() + textBlock.size(), qsizetype(commonBytes));
    if (!decodeUtf8(common, t.m_common))
        return {};

    t.m_codes.reserve(size_t(count));
    t.m_byText.reserve(qsizetype(count));
    for (int i = 0; i < int(count); ++i) {
        const char *r = t.record(i);
        const quint32 packed = packRecordCode(r);
        const quint64 offset = u32At(r + 4), length = u16At(r + 8);
        const quint32 previous = t.m_codes.empty() ? 0 : t.m_codes.back();
        // Codes may repeat but never decrease, which is what the binary searches on m_codes rely
        // on.
        if (packed == 0 || packed < previous || length == 0 || offset + length > textBytes)
            return {};
        t.m_codes.push_back(packed);
        // Each text checked on its own: a slice may not cut a character.
        QString text;
        if (!decodeUtf8(textBlock.sliced(qsizetype(offset), qsizetype(length)), text))
            return {};
        t.m_longestText = std::max(t.m_longestText, int(text.size()));
        // One text can have several records, so every index is collected.
        t.m_byText[text].append(i);
    }
    return t;
}

const char *PhraseTable::record(int i) const
{
    // There is no bounds check here: callers check i first.
    return m_bytes.constData() + kHeaderSize + qsizetype(i) * kRecordSize;
}

QString PhraseTable::text(int i) const
{
    if (i < 0 || i >= size())
        return {};
    const char *r = record(i);
    const qsizetype textStart = kHeaderSize + qsizetype(size()) * kRecordSize;
    return QString::fromUtf8(m_bytes.constData() + textStart + u32At(r + 4), u16At(r + 8));
}

QString PhraseTable::code(int i) const
{
    if (i < 0 || i >= size())
        return {};
    const char *r = record(i);
    return QString::fromLatin1(r, qsizetype(qstrnlen(r, kMaxCode)));
}

quint32 PhraseTable::line(int i) const
{
    return i < 0 || i >= size() ? 0 : u32At(record(i) + 12);
}

quint32 PhraseTable::weight(int i) const
{
    return i < 0 || i >= size() ? 0 : u32At(record(i) + 16);
}

PhraseTable::Range PhraseTable::lookupPrefix(QStringView prefix) const
{
    const quint32 low = packCode(prefix);
    if (low == 0)
        return {};
    // The highest code with this prefix: the missing letters at their maximum.
    const quint32 high = prefix.size() == kMaxCode ? low : low | (0xFFFFFFFFu >> (8 * prefix.size()));
    const auto first = std::lower_bound(m_codes.cbegin(), m_codes.cend(), low);
    const auto last = std::upper_bound(first, m_codes.cend(), high);
    return {int(first - m_codes.cbegin()), int(last - m_codes.cbegin())};
}

PhraseTable::Range PhraseTable::lookupCode(QStringView code) const
{
    const quint32 packed = packCode(code);
    if (packed == 0)
        return {};
    const auto [first, last] = std::equal_range(m_codes.cbegin(), m_codes.cend(), packed);
    return {int(first - m_codes.cbegin()), int(last - m_codes.cbegin())};
}

QStringList PhraseTable::codesOf(const QString &text) const
{
    QList<int> found = m_byText.value(text);
    // Sorting by line gives the codes in file order; a repeated code keeps its first place.
    std::sort(found.begin(), found.end(), [this](int a, int b) { return line(a) < line(b); });
    QStringList codes;
    for (int i : found)
        if (!codes.contains(code(i)))
            codes << code(i);
    return codes;
}

QString PhraseTable::fullCode(const QString &text) const
{
    // The test is strict, so among equally long codes the first in line order wins. The result is
    // empty when the text has no records.
    QString best;
    for (const QString &c : codesOf(text))
        if (c.size() > best.size())
            best = c;
    return best;
}

bool writePhraseTable(QIODevice &out, const std::vector<PhraseEntry> &entries, const QString &common)
{
    // The reader refuses decreasing codes, so unsorted input is refused before anything is
    // written.
    if (!std::is_sorted(entries.cbegin(), entries.cend(), phraseEntryBefore))
        return false;
    QByteArray records, texts;
    for (const PhraseEntry &e : entries) {
        const QByteArray code = e.code.toLatin1();
        const QByteArray text = e.text.toUtf8();
        // The length must fit the record's u16 field.
        if (packCode(e.code) == 0 || text.isEmpty() || text.size() > 0xFFFF)
            return false;
        records += code + QByteArray(kMaxCode - code.size(), '\0');
        // The offset is the text block's size before this text is appended.
        appendU32(records, quint32(texts.size()));
        char b[4] = {};
        qToLittleEndian<quint16>(quint16(text.size()), b);
        records.append(b, 4); // length and the zero field
        appendU32(records, e.line);
        appendU32(records, e.weight);
        texts += text;
    }
    const QByteArray commonBytes = common.toUtf8();
    QByteArray header(kMagic, 4);
    appendU32(header, kVersion);
    appendU32(header, quint32(entries.size()));
    appendU32(header, quint32(texts.size()));
    appendU32(header, quint32(commonBytes.size()));
    const QByteArray body = records + texts + commonBytes;
    // The checksum covers the records, texts and common block, as the reader computes it.
    appendU32(header, phraseTableChecksum(body));
    const QByteArray all = header + body;
    return out.write(all) == all.size();
}

} // namespace zu
