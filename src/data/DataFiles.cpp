/*
 * Reads and writes the binary data tables: GBK strings with a little-endian 16-bit byte count,
 * fixed-size offset and byte tables, and character records. Each reader fills its target with
 * defaults first, so a file cut short still leaves what was read. readStartupFiles passes every
 * file through readFile, which applies dataFileProblem before calling the reader and collects one
 * DataFileProblem per file that fails. The writers emit the same layouts the readers expect.
 */
#include "data/DataFiles.h"

#include "data/Gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace zu {
namespace {

bool readExactly(QIODevice &in, char *dst, qint64 n)
{
    // A zero-length read succeeds without touching the device.
    return n == 0 || in.read(dst, n) == n;
}

bool readInt16(QIODevice &in, qint16 &v)
{
    char b[2];
    if (!readExactly(in, b, 2))
        return false;
    v = qFromLittleEndian<qint16>(b);
    return true;
}

bool writeAll(QIODevice &out, const QByteArray &bytes)
{
    // A short write counts as a failure.
    return out.write(bytes) == bytes.size();
}

// Opens and reads one data file with a reader that returns whether the data
// was complete; records what is wrong with it in problems.
template <typename Reader>
void readFile(const QString &appDir, const char *name, std::vector<DataFileProblem> &problems, Reader reader)
{
    const QString path = appDir + QLatin1String(name);
    std::optional<DataFileProblem::Kind> problem = dataFileProblem(path);
    if (!problem) {
        QFile f(path);
        // Missing or oversized files are decided by dataFileProblem; a failed open or an
        // incomplete read counts as damaged.
        if (!f.open(QIODevice::ReadOnly) || !reader(f))
            problem = DataFileProblem::Damaged;
    }
    if (problem)
        problems.push_back({QLatin1String(name), path, *problem});
}

bool offsetsAscend(const std::vector<qint32> &offsets)
{
    // Starting from 0 also rejects a negative first offset; {0, 10, 10, 4} fails at 4.
    qint32 previous = 0;
    for (qint32 offset : offsets) {
        if (offset < previous)
            return false;
        previous = offset;
    }
    return true;
}

} // namespace

bool readCountedString(QIODevice &in, QString &out)
{
    // Cleared first, so a failed length read leaves the string empty.
    out.clear();
    char b[2];
    if (!readExactly(in, b, 2))
        return false;
    quint16 n = qFromLittleEndian<quint16>(b);
    // The bytes are decoded even when fewer than n arrive, so out keeps the partial text while the
    // result reports it as incomplete.
    QByteArray bytes = in.read(n);
    out = gbk::decode(bytes);
    return bytes.size() == n;
}

bool readTextPieces(QIODevice &in, TextPieces &out)
{
    // All pieces are cleared before any read, so a failure leaves the later pieces empty rather
    // than holding earlier contents.
    for (QString &p : out.piece)
        p.clear();
    for (QString &p : out.piece)
        if (!readCountedString(in, p))
            return false;
    return true;
}

bool readGlyphOffsets(QIODevice &in, std::vector<qint32> &out)
{
    out.assign(6764, 0);
    QByteArray bytes = in.read(kGlyphOffsetsSize);
    // Only whole four-byte values are decoded, so up to 3 trailing bytes of a short read are
    // ignored and their entries stay 0.
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
        out[size_t(i / 4)] = qFromLittleEndian<qint32>(bytes.constData() + i);
    return bytes.size() == kGlyphOffsetsSize;
}

bool readCharRecords(QIODevice &in, std::vector<CharRecord> &out)
{
    out.assign(6764, CharRecord{});
    for (CharRecord &r : out) {
        CharRecord next;
        // The seeds are read only if all four strings came through whole.
        bool ok = readCountedString(in, next.text0) && readCountedString(in, next.code1)
                  && readCountedString(in, next.code2) && readCountedString(in, next.code3);
        for (size_t v = 0; ok && v < next.seeds.size(); ++v)
            ok = readInt16(in, next.seeds[v]);
        // A record cut short keeps what was read of it, like the rest of the table.
        r = next;
        if (!ok)
            return false;
    }
    return true;
}

bool readRootBytes(QIODevice &in, QByteArray &out)
{
    // Zero-filled first; a short read copies whatever arrived into the start.
    out = QByteArray(kRootBytesSize, '\0');
    QByteArray bytes = in.read(kRootBytesSize);
    std::copy(bytes.cbegin(), bytes.cend(), out.begin());
    return bytes.size() == kRootBytesSize;
}

std::optional<DataFileProblem::Kind> dataFileProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return DataFileProblem::Missing;
    // A directory or a file over kMaxDataFileSize counts as damaged rather than missing.
    if (!info.isFile() || info.size() > kMaxDataFileSize)
        return DataFileProblem::Damaged;
    return std::nullopt;
}

QString dataProblemLine(DataFileProblem::Kind kind, const QStringList &names)
{
    return (kind == DataFileProblem::Missing ? QStringLiteral("缺少数据文件：") : QStringLiteral("数据文件已损坏："))
           + names.join(QStringLiteral("、"));
}

DataTables readStartupFiles(const QString &appDir)
{
    DataTables t;
    auto &problems = t.problems;
    readFile(appDir, DataFileNames::textPieces, problems, [&](QIODevice &f) { return readTextPieces(f, t.textPieces); });
    // The glyph-store check below compares against the last offset stored here, so this file is
    // read first.
    readFile(appDir, DataFileNames::glyphOffsets, problems, [&](QIODevice &f) {
        return readGlyphOffsets(f, t.glyphOffsets) && offsetsAscend(t.glyphOffsets);
    });
    readFile(appDir, DataFileNames::records, problems, [&](QIODevice &f) { return readCharRecords(f, t.charRecords); });
    readFile(appDir, DataFileNames::rootBytes, problems, [&](QIODevice &f) { return readRootBytes(f, t.rootBytes); });
    // The glyph store is read one record at a time later on; here it is only
    // checked that it can hold the records the offsets point to.
    readFile(appDir, DataFileNames::glyphs, problems,
             [&](QIODevice &f) { return f.size() >= t.glyphOffsets.back(); });
    return t;
}

bool writeCountedString(QIODevice &out, const QString &text)
{
    QByteArray bytes = gbk::encode(text);
    // The length prefix is 16 bits, so a string encoding to more than 65535 bytes is refused
    // before anything is written.
    if (bytes.size() > 65535)
        return false;
    char b[2];
    qToLittleEndian<quint16>(quint16(bytes.size()), b);
    return writeAll(out, QByteArray(b, 2)) && writeAll(out, bytes);
}

bool writeTextPieces(QIODevice &out, const TextPieces &pieces)
{
    for (const QString &p : pieces.piece)
        if (!writeCountedString(out, p))
            return false;
    return true;
}

bool writeGlyphOffsets(QIODevice &out, const std::vector<qint32> &offsets)
{
    QByteArray bytes(qsizetype(offsets.size()) * 4, '\0');
    for (size_t i = 0; i < offsets.size(); ++i)
        qToLittleEndian<qint32>(offsets[i], bytes.data() + i * 4);
    return writeAll(out, bytes);
}

bool writeCharRecords(QIODevice &out, const std::vector<CharRecord> &records)
{
    for (const CharRecord &r : records) {
        if (!writeCountedString(out, r.text0) || !writeCountedString(out, r.code1)
            || !writeCountedString(out, r.code2) || !writeCountedString(out, r.code3))
            return false;
        // kSeedValues little-endian 16-bit values follow the four strings, in the order
        // readCharRecords reads them.
        QByteArray seeds(kSeedValues * 2, '\0');
        for (int v = 0; v < kSeedValues; ++v)
            qToLittleEndian<qint16>(r.seeds[size_t(v)], seeds.data() + v * 2);
        if (!writeAll(out, seeds))
            return false;
    }
    return true;
}

} // namespace zu
