/*
 * Builds the catalogue's whole entry list once, in the constructor. Bundled texts are grouped in
 * kKindOrder and sorted by typed length within a kind, followed by up to three blocks of common
 * characters. Lookups scan that list in order. An id carries its kind key and an index into
 * m_texts or into the blocks, and text() parses it back.
 */
#include "typing/TextCatalogue.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace zu {
namespace {

const QString kCommonKind = QStringLiteral("常用字");
// Fixes the order kinds appear in; a bundled text of a kind not listed here gets no entry.
constexpr std::array kKindOrder = {TextKind::TangPoem, TextKind::SongLyric, TextKind::Prose};

int typedLength(const QString &text, const KnownCharacters &known)
{
    return int(std::count_if(text.cbegin(), text.cend(), [&](QChar c) { return IsTypedTextChar(c, known); }));
}

QString commonTitle(int block)
{
    // The names array holds three entries, matching the block indexes 0 to 2.
    static const std::array names = {u"前", u"中", u"后"};
    return QStringLiteral("%1 %2 字").arg(QString::fromUtf16(names[size_t(block)])).arg(TextCatalogue::kCommonBlock);
}

} // namespace

TextCatalogue::TextCatalogue(std::vector<BundledText> texts, const QString &commonCharacters,
                             const KnownCharacters &known)
    : m_texts(std::move(texts)), m_common(commonCharacters.left(kCommonBlock * kCommonBlocks))
{
    for (TextKind kind : kKindOrder) {
        QList<CatalogueEntry> ofKind;
        for (size_t i = 0; i < m_texts.size(); ++i) {
            const BundledText &t = m_texts[i];
            if (t.kind == kind)
                ofKind.append({QStringLiteral("%1/%2").arg(kindKey(kind)).arg(i), kindName(kind), t.title, t.author,
                               typedLength(t.body, known)});
        }
        std::stable_sort(ofKind.begin(), ofKind.end(),
                         [](const CatalogueEntry &a, const CatalogueEntry &b) { return a.length < b.length; });
        m_entries += ofKind;
    }
    // The last block may be short: 1,200 common characters give blocks of 500, 500 and 200.
    for (int b = 0; b * kCommonBlock < m_common.size() && b < kCommonBlocks; ++b)
        m_entries.append({QStringLiteral("common/%1").arg(b), kCommonKind, commonTitle(b), QString(),
                          int(m_common.mid(b * kCommonBlock, kCommonBlock).size())});
}

QStringList TextCatalogue::kinds() const
{
    QStringList out;
    for (const CatalogueEntry &e : m_entries)
        if (!out.contains(e.kind))
            out << e.kind;
    return out;
}

QList<CatalogueEntry> TextCatalogue::entries(const QString &kind) const
{
    QList<CatalogueEntry> out;
    for (const CatalogueEntry &e : m_entries)
        if (e.kind == kind)
            out << e;
    return out;
}

std::optional<CatalogueEntry> TextCatalogue::entry(const QString &id) const
{
    for (const CatalogueEntry &e : m_entries)
        if (e.id == id)
            return e;
    return std::nullopt;
}

QString TextCatalogue::text(const QString &id) const
{
    // Checking for an entry first means the parsed number always indexes an existing text or
    // block.
    if (!entry(id))
        return {};
    // Takes everything after the first slash: "common/2" gives "2".
    const QString number = id.section(u'/', 1);
    if (id.startsWith(QStringLiteral("common/")))
        return m_common.mid(number.toInt() * kCommonBlock, kCommonBlock);
    return m_texts[number.toULongLong()].body;
}

QString TextCatalogue::randomId(quint32 seed) const
{
    if (m_texts.empty())
        return {};
    // The draw covers all bundled texts of any kind, and the same seed always picks the same
    // index.
    const size_t i = QRandomGenerator(seed).bounded(quint32(m_texts.size()));
    return QStringLiteral("%1/%2").arg(kindKey(m_texts[i].kind)).arg(i);
}

} // namespace zu
