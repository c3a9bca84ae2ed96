/*
 * Decides which characters of a text are typed along, using one 65,536-bit set indexed by UTF-16
 * code unit. It filters raw text down to those characters, and decodes file bytes by trying a
 * UTF-16 byte-order mark first, then UTF-8, then strict GBK. It also builds seeded random practice
 * text from the table's heaviest short phrases and most common characters. Finally it finds the
 * word hint at a position. ClassifyTextChar is the single test behind IsTypedTextChar,
 * FilterPracticeText and the decoders' output.
 */
#include "typing/PracticeText.h"

#include "data/Gbk.h"
#include "typing/Punctuation.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>

namespace zu {
namespace {

// Generation draws from at most this many distinct phrases and this many leading common
// characters.
constexpr int kCommonPhrases = 800;
constexpr int kCommonCharacters = 600;

// Tests each UTF-16 unit on its own; an empty text counts as all known.
bool allKnown(const QString &text, const KnownCharacters &known)
{
    return std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return known.contains(c); });
}

// The place of text among the candidates of exactly code, 1-based; 0 when absent.
int placeOf(const PhraseTable &table, const QString &text, const QString &code)
{
    // The code's candidates are the half-open range [begin, end), so a match at begin + 2 gives
    // place 3.
    const PhraseTable::Range r = table.lookupCode(code);
    for (int i = r.begin; i < r.end; ++i)
        if (table.text(i) == text)
            return i - r.begin + 1;
    return 0;
}

} // namespace

KnownCharacters::KnownCharacters(const QString &characters)
{
    // Bits are set per UTF-16 unit, so a surrogate pair sets the bits of its two halves.
    for (QChar c : characters)
        m_bits.setBit(c.unicode());
}

KnownCharacters::KnownCharacters(const PhraseTable &table)
{
    // Only table entries one code unit long become known characters.
    for (int i = 0; i < table.size(); ++i)
        if (const QString t = table.text(i); t.size() == 1)
            m_bits.setBit(t.front().unicode());
}

TextCharClass ClassifyTextChar(QChar c, const KnownCharacters &known)
{
    // The first test that matches decides the class, so a character in the known set is a
    // Character even when it is also a punctuation mark.
    if (known.contains(c))
        return TextCharClass::Character;
    if (isTypedPunctuation(c))
        return TextCharClass::Punctuation;
    // Only ASCII letters and digits are literal; full-width ones fall through to Other unless
    // known.
    if (c.unicode() < 0x80 && c.isLetterOrNumber())
        return TextCharClass::Literal;
    return c.isSpace() ? TextCharClass::Space : TextCharClass::Other;
}

bool IsTypedTextChar(QChar c, const KnownCharacters &known)
{
    const TextCharClass k = ClassifyTextChar(c, known);
    return k != TextCharClass::Space && k != TextCharClass::Other;
}

PracticeText FilterPracticeText(const QString &raw, const KnownCharacters &known)
{
    PracticeText out;
    out.text.reserve(raw.size());
    for (QChar c : raw) {
        // Skipping the low half of a surrogate pair makes an unknown pair count once; the high
        // half is the one counted.
        if (IsTypedTextChar(c, known))
            out.text += c;
        else if (!c.isSpace() && !c.isLowSurrogate()) // a pair counts once
            ++out.skipped;
    }
    return out;
}

namespace {

int knownCount(const QString &text, const KnownCharacters &known)
{
    return int(std::count_if(text.cbegin(), text.cend(), [&](QChar c) { return known.contains(c); }));
}

// UTF-16 announced by its byte-order mark; false when bytes have none.
bool decodeUtf16(const QByteArray &bytes, QString &text, QString &encoding, QString &error)
{
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF"))
        return false;
    encoding = little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
    QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    // Decodes after the two mark bytes, so the byte-order mark never reaches the text.
    text = decoder(QByteArrayView(bytes).sliced(2));
    // An odd byte count leaves a half code unit. Returning true even with an error stops the
    // caller from retrying the bytes as UTF-8 or GBK.
    if (bytes.size() % 2 != 0 || decoder.hasError())
        error = QStringLiteral("UTF-16 文本不完整或有错，未载入。");
    else if (text.contains(QChar(0)))
        error = QStringLiteral("这不是文本文件（含零字符），未载入。");
    return true;
}

} // namespace

PracticeText DecodePracticeText(const QByteArray &bytes, const KnownCharacters &known)
{
    PracticeText out;
    QString text, encoding, error;
    if (decodeUtf16(bytes, text, encoding, error)) {
        if (!error.isEmpty()) {
            out.error = error;
            return out;
        }
    } else {
        // A zero byte rules the bytes out before any decoding is tried.
        if (bytes.contains('\0')) {
            out.error = QStringLiteral("这不是文本文件（含零字节），未载入。");
            return out;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes);
        encoding = QStringLiteral("UTF-8");
        QString gbkText;
        // Invalid UTF-8 falls back to strict GBK; bytes that fail both give only an error.
        if (utf8.hasError()) {
            encoding = QStringLiteral("GBK");
            if (!gbk::decodeStrict(bytes, text)) {
                out.error = QStringLiteral("文件既不是 UTF-8 也不是 GBK 编码，未载入。");
                return out;
            }
        } else if (knownCount(text, known) == 0 && gbk::decodeStrict(bytes, gbkText)
                   && knownCount(gbkText, known) > 0) {
            // Short GBK text can happen to be valid UTF-8 (学习 = D1A7 CFB0);
            // read that way it holds no character we know, read as GBK it does.
            text = gbkText;
            encoding = QStringLiteral("GBK");
        }
    }
    // A UTF-8 byte-order mark decodes to U+FEFF and is dropped here.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The filter result replaces out wholesale, so the encoding is set only afterwards.
    out = FilterPracticeText(text, known);
    out.encoding = encoding;
    return out;
}

PracticeText LoadPracticeFile(const QString &path, const KnownCharacters &known)
{
    PracticeText out;
    // A pipe or a device would block or never end: only a plain file is read.
    if (!QFileInfo(path).isFile()) {
        out.error = QStringLiteral("不是普通文件，未载入。");
        return out;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("无法打开文件：%1").arg(f.errorString());
        return out;
    }
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (f.size() > kMaxPracticeFileBytes) {
        out.error = QStringLiteral("文件太大（超过 %1 MB），未载入。").arg(kMaxPracticeFileBytes >> 20);
        return out;
    }
    return DecodePracticeText(f.readAll(), known);
}

QString GeneratePracticeText(const PhraseTable &table, int length, quint32 seed)
{
    const KnownCharacters known(table.commonCharacters());
    std::vector<int> phrases;
    // The known set here is the common characters, not the whole table, so phrases with rarer
    // characters are left out.
    for (int i = 0; i < table.size(); ++i) {
        const QString t = table.text(i);
        if (t.size() >= 2 && t.size() <= 4 && allKnown(t, known))
            phrases.push_back(i);
    }
    // The sort is stable, so phrases of equal weight keep their table order.
    std::stable_sort(phrases.begin(), phrases.end(),
                     [&](int a, int b) { return table.weight(a) > table.weight(b); });
    QStringList words;
    for (int i : phrases) {
        const QString t = table.text(i);
        // The same text can occur at several indexes, under different codes; it enters the word
        // list once.
        if (!words.contains(t))
            words << t;
        if (words.size() == kCommonPhrases)
            break;
    }
    const QString characters = table.commonCharacters().left(kCommonCharacters);
    // With both pools empty the result is empty, whatever length asks for.
    if (words.isEmpty() && characters.isEmpty())
        return {};

    // Two words in three a phrase, the others a single character.
    QRandomGenerator random(seed);
    QString out;
    // Whole words are appended, so the result can pass length by up to three units (a four-unit
    // phrase at length - 1). A length of zero or less gives an empty text.
    while (out.size() < length) {
        // When one pool is empty every draw comes from the other; otherwise bounded(3) != 0 picks
        // a phrase two times in three.
        const bool phrase = !words.isEmpty() && (characters.isEmpty() || random.bounded(3) != 0);
        out += phrase ? words[random.bounded(int(words.size()))]
                      : QString(characters[random.bounded(int(characters.size()))]);
    }
    return out;
}

WordHint HintAt(const PhraseTable &table, const QString &text, int at)
{
    WordHint hint;
    if (at < 0 || at >= text.size())
        return hint;
    // The longest phrase tried is capped by what remains: at 8 in a text of 10, no more than 2.
    const int longest = std::min<int>(table.longestText(), int(text.size()) - at);
    for (int n = longest; n >= 2; --n) {
        const QString word = text.mid(at, n);
        const QStringList codes = table.codesOf(word);
        if (!codes.isEmpty())
            return {word, codes.first(), placeOf(table, word, codes.first())};
    }
    hint.word = text.mid(at, 1);
    QStringList codes = table.codesOf(hint.word);
    // The character's shortest code wins; the stable sort keeps the table's order among codes of
    // equal length.
    std::stable_sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) { return a.size() < b.size(); });
    // A character without a code still gives its word, with an empty code and place 0.
    if (!codes.isEmpty()) {
        hint.code = codes.first();
        hint.place = placeOf(table, hint.word, hint.code);
    }
    return hint;
}

} // namespace zu
