/*
 * Reads chosen Unihan fields from bzip2-compressed files and lists the GB 2312 hanzi.
 * loadUnihanFiles starts one asynchronous load per requested file. Each load runs bzip2 as a child
 * process, collects its whole output and parses it with parseUnihanText into a UnihanFields of its
 * own. The parts are merged on the calling thread as each future is waited on, and gb2312Hanzi
 * reads the merged kGB0 field afterwards.
 */
#include "sources/Unihan.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <future>
#include <map>
#include <stdexcept>

namespace zu::datagen {

void parseUnihanText(const QByteArray &text, const QStringList &fields, UnihanFields &out)
{
    // Field names are compared as Latin-1 bytes against the raw line, so only the values of wanted
    // fields are decoded.
    QList<QByteArray> wanted;
    for (const QString &f : fields)
        wanted << f.toLatin1();

    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        // The last line may lack a newline; pos then moves past the end and the loop stops.
        if (end < 0)
            end = text.size();
        QByteArrayView line(text.constData() + pos, end - pos);
        pos = end + 1;
        // Drops a CRLF line's '\r' so that it doesn't end up in the value.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;

        const qsizetype tab1 = line.indexOf('\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        bool ok = false;
        // The code point is the hex between "U+" and the first tab; tab1 > 2 demands at least one
        // digit. For "U+4E2D<TAB>kMandarin<TAB>zhōng", tab1 is 6 and the hex is "4E2D".
        const char32_t cp = (tab1 > 2 && line.startsWith("U+"))
                                ? char32_t(line.sliced(2, tab1 - 2).toUInt(&ok, 16))
                                : 0;
        // Malformed means: no readable hex, fewer than two tabs, an empty value, or a code point
        // beyond U+10FFFF.
        if (!ok || tab2 < 0 || tab2 + 1 >= line.size() || cp > 0x10FFFF) {
            ++out.malformedLines;
            continue;
        }
        const QByteArrayView field = line.sliced(tab1 + 1, tab2 - tab1 - 1);
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            if (field == wanted[i]) {
                // A field repeated for one code point keeps its last value, since insert replaces
                // the earlier one.
                out.values[fields[i]].insert(cp, QString::fromUtf8(line.sliced(tab2 + 1)));
                break;
            }
        }
    }
}

namespace {

UnihanFields loadUnihanFile(const QString &unicodeDir, const UnihanRequest &request)
{
    const QString &name = request.file;
    const QStringList &fields = request.fields;
    const QString path = unicodeDir + "/Unihan_" + name + ".txt.bz2";
    if (!QFileInfo::exists(path))
        throw std::runtime_error(path.toStdString()
                                 + " is missing: the Unihan data come from the Debian package "
                                   "unicode-data (apt-get install unicode-data)");

    QProcess bzip2;
    // With -dc, bzip2 writes the decompressed text to standard output and leaves the file as it
    // is.
    bzip2.start(QStringLiteral("bzip2"), {QStringLiteral("-dc"), path});
    if (!bzip2.waitForStarted())
        throw std::runtime_error("cannot run bzip2 to read " + path.toStdString()
                                 + " (apt-get install bzip2)");
    bzip2.closeWriteChannel();
    bzip2.waitForFinished(-1); // QProcess keeps reading the output into its buffer meanwhile
    const QByteArray text = bzip2.readAllStandardOutput();
    if (bzip2.exitStatus() != QProcess::NormalExit || bzip2.exitCode() != 0)
        throw std::runtime_error("bzip2 could not decompress " + path.toStdString() + ": "
                                 + bzip2.readAllStandardError().trimmed().toStdString());

    UnihanFields out;
    parseUnihanText(text, fields, out);
    // A field that never occurs makes the load throw, so a file of another layout fails loudly
    // instead of yielding empty values.
    for (const QString &f : fields)
        if (out.values.value(f).isEmpty())
            throw std::runtime_error(path.toStdString() + " holds no " + f.toStdString()
                                     + " field; the compiler reads the Unihan files of unicode-data 15");
    return out;
}

} // namespace

UnihanFields loadUnihanFiles(const QString &unicodeDir, const QList<UnihanRequest> &requests)
{
    // Decompressing is most of the work: one thread (and one bzip2) per file.
    std::vector<std::future<UnihanFields>> loads;
    for (const UnihanRequest &r : requests)
        loads.push_back(std::async(std::launch::async, loadUnihanFile, unicodeDir, r));
    UnihanFields all;
    for (auto &load : loads) {
        // Futures are waited on in request order. When one throws, the futures still pending block
        // in their destructors until their threads finish.
        UnihanFields part = load.get(); // rethrows the file's error
        all.malformedLines += part.malformedLines;
        for (auto it = part.values.begin(); it != part.values.end(); ++it)
            all.values.insert(it.key(), std::move(it.value()));
    }
    return all;
}

QStringList gb2312Hanzi(const UnihanFields &fields)
{
    // std::map keeps the row-and-cell numbers sorted, which is GB 2312 order. A repeated number
    // keeps the first code point emplaced.
    std::map<int, char32_t> byRowCell;
    const auto gb = fields.values.value(QStringLiteral("kGB0"));
    for (auto it = gb.cbegin(); it != gb.cend(); ++it) {
        bool ok = false;
        const int rowCell = it.value().toInt(&ok);
        // Row-and-cell numbers such as 1601 mean row 16, cell 01; integer division by 100 gives
        // the row.
        if (ok && rowCell / 100 >= 16 && rowCell / 100 <= 87)
            byRowCell.emplace(rowCell, it.key());
    }
    QStringList out;
    for (const auto &[rowCell, cp] : byRowCell)
        out << QString::fromUcs4(&cp, 1);
    return out;
}

} // namespace zu::datagen
