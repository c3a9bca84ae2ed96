/*
 * Reads, checks and writes the pair of extension files. ExtensionTable::parse turns the whole
 * index file into entries sorted by code point, plus glyph end offsets and seeds, and
 * writeExtension produces exactly the layout parse accepts. ExtensionData keeps its state behind a
 * shared pointer, so copies share one table. That table is read once, on the first call to
 * table(). problem() reports only after that read has finished, and picture() goes through table()
 * before passing the glyph offsets to the glyph store loader.
 */
#include "data/ExtensionFiles.h"

#include "data/GlyphStore.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace zu {
namespace {

constexpr char kMagic[8] = {'Z', 'U', 'W', 'B', 'E', 'X', 'T', '1'};
// Each of code1..code3 takes four bytes, at entry offsets 4, 8 and 12.
constexpr int kCodeSlot = 4;
// The number of Unicode code points: with strictly ascending code points, no valid file can hold
// more entries.
constexpr qint64 kMaxEntries = 0x110000;

bool isCodeLetter(char c) { return c >= 'a' && c <= 'y'; }

// A NUL-padded slot of letters a-y (letters, then NULs only); nothing otherwise.
std::optional<QString> codeSlot(const char *p)
{
    // Example: bytes "ab\0\0" give n = 2 and "ab", while "a\0b\0" fails the second loop because a
    // letter follows a NUL.
    int n = 0;
    while (n < kCodeSlot && p[n] != '\0') {
        if (!isCodeLetter(p[n]))
            return std::nullopt;
        ++n;
    }
    for (int i = n; i < kCodeSlot; ++i)
        if (p[i] != '\0')
            return std::nullopt;
    return QString::fromLatin1(p, n);
}

// A NUL-padded root string: letter-digit pairs, then NULs only.
std::optional<QString> rootSlot(const char *p)
{
    int n = 0;
    while (n < kExtensionRootSize && p[n] != '\0') {
        // The n + 1 test stops a pair from starting in the last byte, so pairs begin at 0, 2, 4 or
        // 6. For example, "l0g0y0" takes six bytes and two NULs follow.
        if (n + 1 >= kExtensionRootSize || !isCodeLetter(p[n]) || p[n + 1] < '0' || p[n + 1] > '9')
            return std::nullopt;
        n += 2;
    }
    for (int i = n; i < kExtensionRootSize; ++i)
        if (p[i] != '\0')
            return std::nullopt;
    return QString::fromLatin1(p, n);
}

bool validCodePoint(quint32 cp)
{
    // ASCII and the surrogate range are refused, as are values past U+10FFFF.
    return cp > 0x7F && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Appends text NUL-padded to size bytes; false when it does not fit or is not Latin-1.
bool putSlot(QByteArray &out, const QString &text, int size)
{
    // The Latin-1 round trip fails for any character above U+00FF, and a NUL would read back as
    // padding. The letter checks are left to codeSlot and rootSlot, which writeExtension runs on
    // the appended bytes.
    if (text.size() > size || text.contains(QChar(0)) || QString::fromLatin1(text.toLatin1()) != text)
        return false;
    QByteArray bytes = text.toLatin1();
    bytes.resize(size, '\0');
    out += bytes;
    return true;
}

void putInt32(QByteArray &out, qint32 v)
{
    char b[4];
    qToLittleEndian<qint32>(v, b);
    out.append(b, 4);
}

} // namespace

std::optional<ExtensionTable> ExtensionTable::parse(const QByteArray &bytes, qint64 picturesSize)
{
    if (bytes.size() < kExtensionHeaderSize || !std::equal(kMagic, kMagic + 8, bytes.constData()))
        return std::nullopt;
    const char *p = bytes.constData();
    // The counts are widened to 64 bits so the length sum below cannot overflow.
    const qint64 n = qFromLittleEndian<quint32>(p + 8);
    const qint64 m = qFromLittleEndian<quint32>(p + 12);
    // The length must match exactly: N = 2 and M = 1 need 16 + 2 × 28 + 148 = 220 bytes.
    if (n > kMaxEntries || m > n
        || bytes.size() != kExtensionHeaderSize + n * kExtensionEntrySize + m * kExtensionGlyphSize)
        return std::nullopt;

    ExtensionTable t;
    t.m_entries.reserve(size_t(n));
    quint32 previous = 0;
    for (qint64 i = 0; i < n; ++i) {
        const char *e = p + kExtensionHeaderSize + i * kExtensionEntrySize;
        Entry entry;
        const quint32 cp = qFromLittleEndian<quint32>(e);
        // find() does a binary search, so code points must strictly ascend; a repeat is refused
        // like a decrease.
        if (!validCodePoint(cp) || (i > 0 && cp <= previous))
            return std::nullopt;
        previous = cp;
        entry.codePoint = cp;
        for (int k = 0; k < 3; ++k) {
            const std::optional<QString> code = codeSlot(e + 4 + k * kCodeSlot);
            if (!code)
                return std::nullopt;
            entry.codes[size_t(k)] = *code;
        }
        const std::optional<QString> roots = rootSlot(e + 16);
        entry.glyph = qFromLittleEndian<qint32>(e + 24);
        // code1 may not be empty. The glyph is -1 or below M, so record() and picture() can index
        // the glyph arrays.
        if (entry.codes[0].isEmpty() || !roots || entry.glyph < -1 || entry.glyph >= m)
            return std::nullopt;
        entry.rootString = *roots;
        t.m_entries.push_back(entry);
    }

    const char *glyphs = p + kExtensionHeaderSize + n * kExtensionEntrySize;
    qint32 end = 0;
    // Each end must pass the previous one, starting from 0, so no picture is empty. For example,
    // ends 300 and 700 give glyph 1 the bytes [300, 700).
    for (qint64 g = 0; g < m; ++g) {
        const char *rec = glyphs + g * kExtensionGlyphSize;
        const qint32 next = qFromLittleEndian<qint32>(rec);
        if (next <= end || next > picturesSize)
            return std::nullopt; // every glyph holds a picture, in order, inside the file
        end = next;
        t.m_offsets.push_back(end);
        std::array<qint16, kSeedValues> seeds{};
        for (int v = 0; v < kSeedValues; ++v)
            seeds[size_t(v)] = qFromLittleEndian<qint16>(rec + 4 + 2 * v);
        t.m_seeds.push_back(seeds);
    }
    return t;
}

const ExtensionTable::Entry *ExtensionTable::find(const QString &c) const
{
    // toUcs4 joins a surrogate pair into one code point. Empty text or several characters find
    // nothing.
    const QList<uint> ucs = c.toUcs4();
    if (ucs.size() != 1)
        return nullptr;
    const auto it = std::lower_bound(m_entries.cbegin(), m_entries.cend(), char32_t(ucs.front()),
                                     [](const Entry &e, char32_t cp) { return e.codePoint < cp; });
    return it != m_entries.cend() && it->codePoint == ucs.front() ? &*it : nullptr;
}

CharRecord ExtensionTable::record(const Entry &entry) const
{
    // text0 stays empty, and the seeds stay zero without a glyph.
    CharRecord r;
    r.code1 = entry.codes[0];
    r.code2 = entry.codes[1];
    r.code3 = entry.codes[2];
    if (entry.glyph >= 0 && size_t(entry.glyph) < m_seeds.size())
        r.seeds = m_seeds[size_t(entry.glyph)];
    return r;
}

std::optional<ExtensionBytes> writeExtension(std::vector<ExtensionCharacter> characters)
{
    // Sorting puts repeats side by side, so comparing each character with the previous one catches
    // every repeat.
    std::sort(characters.begin(), characters.end(),
              [](const ExtensionCharacter &a, const ExtensionCharacter &b) { return a.codePoint < b.codePoint; });
    ExtensionBytes out;
    QByteArray glyphs;
    qint32 glyphCount = 0;
    out.index = QByteArray(kMagic, 8);
    putInt32(out.index, qint32(characters.size()));
    putInt32(out.index, 0); // the glyph count, filled in below
    for (size_t i = 0; i < characters.size(); ++i) {
        const ExtensionCharacter &c = characters[i];
        if (!validCodePoint(c.codePoint) || (i > 0 && c.codePoint == characters[i - 1].codePoint)
            || c.record.code1.isEmpty())
            return std::nullopt;
        putInt32(out.index, qint32(c.codePoint));
        // Each slot is reread with the parser's own check, so the writer refuses what parse would,
        // such as a 'z' or an upper-case letter.
        for (const QString *code : {&c.record.code1, &c.record.code2, &c.record.code3})
            if (!putSlot(out.index, *code, kCodeSlot) || !codeSlot(out.index.constData() + out.index.size() - kCodeSlot))
                return std::nullopt;
        if (!putSlot(out.index, c.rootString, kExtensionRootSize)
            || !rootSlot(out.index.constData() + out.index.size() - kExtensionRootSize))
            return std::nullopt;
        if (c.picture.isEmpty()) {
            putInt32(out.index, -1);
            continue;
        }
        // Glyph numbers follow the sorted order and each picture is non-empty, so the end offsets
        // strictly increase, as parse requires.
        putInt32(out.index, glyphCount++);
        out.pictures += c.picture;
        putInt32(glyphs, qint32(out.pictures.size()));
        for (qint16 v : c.record.seeds) {
            char b[2];
            qToLittleEndian<qint16>(v, b);
            glyphs.append(b, 2);
        }
    }
    // The glyph count is patched in at offset 12, now that it is known.
    qToLittleEndian<qint32>(glyphCount, out.index.data() + 12);
    out.index += glyphs;
    return out;
}

struct ExtensionData::State {
    QString appDir;
    std::once_flag once;
    // It is set only after read() returns, so problem() reports nothing before or during the read.
    std::atomic<bool> done{false};
    ExtensionTable table;
    std::optional<DataFileProblem> problem;

    void read()
    {
        if (appDir.isEmpty())
            return;
        // Both files pass the data files' own checks (present, a plain file,
        // within the size bound) before a byte is read.
        for (const char *name : {ExtensionFileNames::index, ExtensionFileNames::pictures}) {
            const QString path = appDir + QLatin1String(name);
            // The index is checked first, so when both files are bad, only the index is named.
            if (const auto kind = dataFileProblem(path)) {
                problem = DataFileProblem{QLatin1String(name), path, *kind};
                return;
            }
        }
        const QString path = appDir + QLatin1String(ExtensionFileNames::index);
        QFile f(path);
        std::optional<ExtensionTable> read;
        // A failed open and a failed parse both make the index damaged. The pictures file's size
        // bounds the glyph offsets.
        if (f.open(QIODevice::ReadOnly))
            read = ExtensionTable::parse(f.readAll(),
                                         QFileInfo(appDir + QLatin1String(ExtensionFileNames::pictures)).size());
        if (!read) {
            problem = DataFileProblem{QLatin1String(ExtensionFileNames::index), path, DataFileProblem::Damaged};
            return;
        }
        table = std::move(*read);
    }
};

ExtensionData::ExtensionData(const QString &appDir) : m_state(std::make_shared<State>())
{
    // The slash lets file names be appended directly; an empty directory stays empty, so read()
    // skips it.
    m_state->appDir = appDir.isEmpty() || appDir.endsWith('/') ? appDir : appDir + '/';
}

const ExtensionTable &ExtensionData::table() const
{
    static const ExtensionTable none;
    if (!m_state)
        return none;
    // Concurrent first callers wait for a single read.
    std::call_once(m_state->once, [this] {
        m_state->read();
        m_state->done = true;
    });
    return m_state->table;
}

std::optional<DataFileProblem> ExtensionData::problem() const
{
    if (!m_state || !m_state->done)
        return std::nullopt;
    return m_state->problem;
}

std::optional<QImage> ExtensionData::picture(const ExtensionTable::Entry &entry) const
{
    if (!m_state || entry.glyph < 0)
        return std::nullopt;
    // Calling table() reads the files if needed. A glyph number indexes the offsets the way a
    // pinyin index does for pppict.dll.
    return LoadGlyphPicture(m_state->appDir + QLatin1String(ExtensionFileNames::pictures), table().glyphOffsets(),
                            entry.glyph);
}

} // namespace zu
