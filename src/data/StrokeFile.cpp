/*
 * Reads and writes the strokes.dat layout. The writer turns each StrokeSource into one record,
 * flipping SVG coordinates from the package's y-up box into the file's y-down box, then lays out
 * the header, index and record block. Loading checks only the header and index and keeps the
 * bytes. A lookup binary-searches the index by code point and decodes that one record through
 * RecordReader, and pointsOf gives writer and reader the same point count per command letter.
 */
#include "data/StrokeFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace zu {
namespace {

constexpr char kMagic[4] = {'Z', 'U', 'S', 'T'};
constexpr quint32 kVersion = 1;
constexpr qsizetype kHeaderSize = 16;
constexpr qsizetype kIndexEntry = 12;
// A record's fixed head is six u8 fields, the zero u16 and the two 4-byte codes, so one has()
// check covers all of them.
constexpr qsizetype kRecordHead = 16;
constexpr int kCodeBytes = 4;
// The package's box is y up with its top at 900; the file's is y down.
constexpr double kBoxTop = 900;

struct PathCommand {
    char op = 0;
    QList<QPointF> points;
};

// The number of points each command letter carries; -1 marks a letter the format does not allow,
// which both the parser and the decoder reject.
int pointsOf(char op)
{
    switch (op) {
    case 'M': case 'L': return 1;
    case 'Q': return 2;
    case 'C': return 3;
    case 'Z': return 0;
    default: return -1;
    }
}

// SVG path data of absolute M L Q C Z commands; nothing when it holds anything else.
std::optional<QList<PathCommand>> parsePath(const QString &data)
{
    QList<PathCommand> out;
    // Tokens are split on spaces only, so 'M 0 900' parses, while data with letters glued to
    // numbers, such as 'M0 900', fails because a command token must be exactly one character.
    const QStringList tokens = data.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < tokens.size();) {
        if (tokens[i].size() != 1)
            return std::nullopt;
        PathCommand cmd{char(tokens[i][0].toLatin1()), {}};
        const int n = pointsOf(cmd.op);
        // Rejects an unknown letter, or one whose numbers would run past the last token.
        if (n < 0 || i + 1 + 2 * n > tokens.size())
            return std::nullopt;
        ++i;
        for (int p = 0; p < n; ++p, i += 2) {
            bool okX = false, okY = false;
            const double x = tokens[i].toDouble(&okX), y = tokens[i + 1].toDouble(&okY);
            if (!okX || !okY)
                return std::nullopt;
            // Flips y into the file's box: y 900 becomes 0 and the baseline -124 becomes 1024.
            cmd.points << QPointF(x, kBoxTop - y);
        }
        out << cmd;
    }
    return out;
}

// p must hold as many points as pointsOf gives for op; an unknown letter leaves the path
// unchanged.
void addCommand(QPainterPath &path, char op, const QPointF *p)
{
    switch (op) {
    case 'M': path.moveTo(p[0]); break;
    case 'L': path.lineTo(p[0]); break;
    case 'Q': path.quadTo(p[0], p[1]); break;
    case 'C': path.cubicTo(p[0], p[1], p[2]); break;
    case 'Z': path.closeSubpath(); break;
    }
}

bool fitsI16(double v) { return v >= -32768 && v <= 32767; }

void appendU8(QByteArray &out, int v) { out.append(char(quint8(v))); }
void appendU16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian<quint16>(v, b);
    out.append(b, 2);
}
void appendU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}
// Rounds to whole units and stores two little-endian i16. A coordinate outside -32768..32767 makes
// the whole record fail instead of wrapping.
bool appendPoint(QByteArray &out, QPointF p)
{
    const double x = std::round(p.x()), y = std::round(p.y());
    if (!fitsI16(x) || !fitsI16(y))
        return false;
    appendU16(out, quint16(qint16(x)));
    appendU16(out, quint16(qint16(y)));
    return true;
}
// Always writes four bytes, letters and then zero padding. An empty code becomes four zero bytes;
// a code longer than four letters, or with a character outside a-z, fails.
bool appendCode(QByteArray &out, const QString &code)
{
    if (code.size() > kCodeBytes)
        return false;
    QByteArray bytes(kCodeBytes, '\0');
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] < u'a' || code[i] > u'z')
            return false;
        bytes[i] = char(code[i].unicode());
    }
    out += bytes;
    return true;
}

// Builds one record in the layout's field order. The stroke and root counts must stay below
// kNoRoot, because 255 is reserved for "none". The median and stroke-root lists must match the
// outline count.
std::optional<QByteArray> encodeRecord(const StrokeSource &s)
{
    const qsizetype strokes = s.outlines.size();
    if (strokes == 0 || strokes >= kNoRoot || s.roots.size() >= kNoRoot || s.medians.size() != strokes
        || s.strokeRoots.size() != strokes || s.identificationStroke >= strokes)
        return std::nullopt;
    QByteArray out;
    appendU8(out, int(strokes));
    appendU8(out, int(s.roots.size()));
    appendU8(out, s.codeException ? 1 : 0);
    appendU8(out, int(s.shape));
    appendU8(out, s.identificationKey.isNull() ? 0 : s.identificationKey.toLatin1());
    // -1 becomes 255 on disk, which decodeRecord maps back to -1.
    appendU8(out, s.identificationStroke < 0 ? kNoRoot : s.identificationStroke);
    appendU16(out, 0);
    if (!appendCode(out, s.splitCode) || !appendCode(out, s.dictionaryCode))
        return std::nullopt;
    for (const StrokeRoot &r : s.roots) {
        const QByteArray text = r.text.toUtf8();
        // A root's text length and its column must each fit in one byte.
        if (text.size() > 255 || r.column < 0 || r.column > 255)
            return std::nullopt;
        appendU8(out, r.key.toLatin1());
        appendU8(out, r.column);
        appendU8(out, r.coded ? 1 : 0);
        appendU8(out, int(text.size()));
        out += text;
    }
    for (int root : s.strokeRoots) {
        // A negative entry means no root and is stored as 255; an index past the roots list is
        // rejected.
        if (root >= s.roots.size())
            return std::nullopt;
        appendU8(out, root < 0 ? kNoRoot : root);
    }
    for (qsizetype i = 0; i < strokes; ++i) {
        const std::optional<QList<PathCommand>> commands = parsePath(s.outlines[i]);
        if (!commands || commands->size() > 0xFFFF || s.medians[i].size() > 0xFFFF)
            return std::nullopt;
        // The counts come first, then all command letters, then all their points, so a reader can
        // total the points before reading any of them.
        appendU16(out, quint16(commands->size()));
        appendU16(out, quint16(s.medians[i].size()));
        for (const PathCommand &c : *commands)
            out.append(c.op);
        for (const PathCommand &c : *commands)
            for (QPointF p : c.points)
                if (!appendPoint(out, p))
                    return std::nullopt;
        // Medians do not go through parsePath, so their y is flipped here with the same 900 - y
        // rule.
        for (QPointF p : s.medians[i])
            if (!appendPoint(out, QPointF(p.x(), kBoxTop - p.y())))
                return std::nullopt;
    }
    return out;
}

// Reads a record's fields in order, every read checked against its end.
class RecordReader {
public:
    // Reads advance without checks of their own, so callers call has() for the whole span first,
    // as decodeRecord does before each group.
    RecordReader(const char *begin, qsizetype size) : m_p(begin), m_end(begin + size) {}
    bool has(qsizetype n) const { return n >= 0 && m_end - m_p >= n; }
    quint8 u8() { return quint8(*m_p++); }
    quint16 u16()
    {
        const quint16 v = qFromLittleEndian<quint16>(m_p);
        m_p += 2;
        return v;
    }
    QPointF point()
    {
        const qint16 x = qint16(u16());
        const qint16 y = qint16(u16());
        return QPointF(x, y);
    }
    const char *bytes(qsizetype n)
    {
        const char *p = m_p;
        m_p += n;
        return p;
    }
    bool atEnd() const { return m_p == m_end; }

private:
    const char *m_p;
    const char *m_end;
};

// A code of up to four letters, zero-padded; false when it is not one.
bool readCode(const char *p, QString &out)
{
    out.clear();
    int n = 0;
    // n counts the leading non-zero bytes. The loop then requires letters before n and only zero
    // bytes from n on. So a, b and two zero bytes give "ab", while a, zero, b, zero fails.
    while (n < kCodeBytes && p[n] != '\0')
        ++n;
    for (int i = 0; i < kCodeBytes; ++i) {
        if (i < n && (p[i] < 'a' || p[i] > 'z'))
            return false;
        if (i >= n && p[i] != '\0')
            return false;
    }
    out = QString::fromLatin1(p, n);
    return true;
}

// Decodes one record bounded to size bytes. Each count is checked before the data it covers. Any
// field out of range, or any byte left over, rejects the whole record.
std::optional<CharacterStrokes> decodeRecord(char32_t c, const char *begin, qsizetype size)
{
    RecordReader r(begin, size);
    if (!r.has(kRecordHead))
        return std::nullopt;
    CharacterStrokes out;
    out.character = c;
    const int strokes = r.u8(), roots = r.u8(), flags = r.u8(), shape = r.u8(), idKey = r.u8(), idStroke = r.u8();
    // The reserved zero u16 is skipped without being checked.
    r.u16();
    if (strokes == 0 || strokes == kNoRoot || roots == kNoRoot || flags > 1 || shape > 3
        || (idKey != 0 && (idKey < 'a' || idKey > 'y')) || (idStroke != kNoRoot && idStroke >= strokes))
        return std::nullopt;
    out.codeException = flags == 1;
    out.shape = CharacterShape(shape);
    out.identificationKey = idKey ? QChar(idKey) : QChar();
    out.identificationStroke = idStroke == kNoRoot ? -1 : idStroke;
    if (!readCode(r.bytes(kCodeBytes), out.splitCode) || !readCode(r.bytes(kCodeBytes), out.dictionaryCode))
        return std::nullopt;

    // One stateless decoder serves every root; invalid UTF-8 in any root's text rejects the
    // record.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (int i = 0; i < roots; ++i) {
        if (!r.has(4))
            return std::nullopt;
        StrokeRoot root;
        const int key = r.u8();
        root.column = r.u8();
        const int coded = r.u8();
        const int length = r.u8();
        // Root keys run 'a'..'y' like identification keys; the column is taken as stored.
        if (key < 'a' || key > 'y' || coded > 1 || !r.has(length))
            return std::nullopt;
        root.key = QChar(key);
        root.coded = coded == 1;
        root.text = utf8(QByteArrayView(r.bytes(length), length));
        if (utf8.hasError())
            return std::nullopt;
        out.roots << root;
    }
    if (!r.has(strokes))
        return std::nullopt;
    QList<int> strokeRoots;
    for (int i = 0; i < strokes; ++i) {
        const int root = r.u8();
        // 255 maps to -1; any other value must index a root read above.
        if (root != kNoRoot && root >= roots)
            return std::nullopt;
        strokeRoots << (root == kNoRoot ? -1 : root);
    }
    for (int i = 0; i < strokes; ++i) {
        if (!r.has(4))
            return std::nullopt;
        const int commands = r.u16(), medians = r.u16();
        if (!r.has(commands))
            return std::nullopt;
        const char *ops = r.bytes(commands);
        qsizetype points = 0;
        for (int k = 0; k < commands; ++k) {
            const int n = pointsOf(ops[k]);
            if (n < 0)
                return std::nullopt;
            points += n;
        }
        // Totalling points from the op letters lets one check cover all points and medians: ops M
        // L Q Z with 3 medians need (1+1+2+0+3)*4 = 28 bytes.
        if (!r.has((points + medians) * 4))
            return std::nullopt;
        WrittenStroke stroke;
        stroke.root = strokeRoots[i];
        QPointF p[3];
        for (int k = 0; k < commands; ++k) {
            const int n = pointsOf(ops[k]);
            for (int j = 0; j < n; ++j)
                p[j] = r.point();
            if (ops[k] != 'M' && stroke.outline.elementCount() == 0 && ops[k] != 'Z')
                return std::nullopt; // a path must begin where it says
            addCommand(stroke.outline, ops[k], p);
        }
        for (int k = 0; k < medians; ++k)
            stroke.median << r.point();
        out.strokes << stroke;
    }
    // The record must use exactly the length the index gives; extra bytes mean it does not add up.
    if (!r.atEnd())
        return std::nullopt;
    return out;
}

quint32 u32At(const char *p) { return qFromLittleEndian<quint32>(p); }

} // namespace

// Unparsable path data yields an empty path, never a partial one, because parsePath rejects the
// whole string.
QPainterPath strokeBoxPath(const QString &svgPathData)
{
    QPainterPath path;
    if (const auto commands = parsePath(svgPathData))
        for (const PathCommand &c : *commands)
            addCommand(path, c.op, c.points.constData());
    return path;
}

StrokeFile StrokeFile::load(const QString &appDir)
{
    const QString path = appDir + QLatin1String(fileName);
    StrokeFile file;
    // A problem found for the path is kept and no read is tried. A file that exists but cannot be
    // opened counts as Damaged.
    if (const auto problem = dataFileProblem(path)) {
        file.m_problem = problem;
        return file;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        file.m_problem = DataFileProblem::Damaged;
        return file;
    }
    return fromBytes(f.readAll());
}

StrokeFile StrokeFile::fromBytes(const QByteArray &bytes)
{
    StrokeFile file;
    // The file stays Damaged until every check below passes; the problem is cleared only at the
    // end.
    file.m_problem = DataFileProblem::Damaged;
    if (bytes.size() < kHeaderSize || !std::equal(kMagic, kMagic + 4, bytes.constData()))
        return file;
    const char *h = bytes.constData();
    const quint64 count = u32At(h + 8), recordBytes = u32At(h + 12);
    // The sizes are added in 64 bits, so a huge count times 12 cannot wrap. For example, 2
    // characters with 100 record bytes need exactly 16 + 24 + 100 = 140 bytes.
    if (u32At(h + 4) != kVersion || quint64(kHeaderSize) + count * kIndexEntry + recordBytes != quint64(bytes.size()))
        return file;
    quint32 previous = 0;
    for (quint64 i = 0; i < count; ++i) {
        const char *e = h + kHeaderSize + i * kIndexEntry;
        const quint32 c = u32At(e);
        const quint64 offset = u32At(e + 4), length = u32At(e + 8);
        // Only the index is checked here: code points strictly ascending and within Unicode, and
        // records non-empty and inside the record block. Record contents wait until character()
        // decodes them.
        if ((i > 0 && c <= previous) || c > 0x10FFFF || length == 0 || offset + length > recordBytes)
            return file;
        previous = c;
    }
    file.m_bytes = bytes;
    file.m_count = quint32(count);
    file.m_problem.reset();
    return file;
}

// Binary search over the index's ascending code points, reading the first u32 of each entry. It
// returns -1 when the code point is absent, or when nothing was loaded and the count is 0.
int StrokeFile::find(char32_t c) const
{
    int lo = 0, hi = int(m_count);
    const char *index = m_bytes.constData() + kHeaderSize;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const quint32 at = u32At(index + qsizetype(mid) * kIndexEntry);
        if (at == c)
            return mid;
        if (at < c)
            lo = mid + 1;
        else
            hi = mid;
    }
    return -1;
}

std::optional<CharacterStrokes> StrokeFile::character(char32_t c) const
{
    const int i = find(c);
    if (i < 0)
        return std::nullopt;
    const char *e = m_bytes.constData() + kHeaderSize + qsizetype(i) * kIndexEntry;
    const char *records = m_bytes.constData() + kHeaderSize + qsizetype(m_count) * kIndexEntry;
    // Index offsets are relative to the record block, which starts after the header and all N
    // index entries.
    return decodeRecord(c, records + u32At(e + 4), qsizetype(u32At(e + 8)));
}

bool writeStrokeFile(QIODevice &out, std::vector<StrokeSource> sources)
{
    // Sorting by code point makes the index ascending and puts any duplicates next to each other,
    // where the loop rejects them.
    std::sort(sources.begin(), sources.end(),
              [](const StrokeSource &a, const StrokeSource &b) { return a.character < b.character; });
    QByteArray index, records;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (i > 0 && sources[i].character == sources[i - 1].character)
            return false;
        const std::optional<QByteArray> record = encodeRecord(sources[i]);
        if (!record)
            return false;
        appendU32(index, quint32(sources[i].character));
        // Each record's offset is the record block's size just before that record is appended.
        appendU32(index, quint32(records.size()));
        appendU32(index, quint32(record->size()));
        records += *record;
    }
    // The header is built last because it needs the final count and record size, but it is written
    // first to match the layout.
    QByteArray header(kMagic, 4);
    appendU32(header, kVersion);
    appendU32(header, quint32(sources.size()));
    appendU32(header, quint32(records.size()));
    // Writing stops at the first short write, which returns false.
    return out.write(header) == header.size() && out.write(index) == index.size()
           && out.write(records) == records.size();
}

} // namespace zu
