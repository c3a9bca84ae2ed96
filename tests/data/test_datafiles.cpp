// The data-file readers on small byte fixtures written here byte by byte, so
// that the layouts are checked independently of the writers.
#include "data/DataFiles.h"
#include "data/GlyphStore.h"
#include "data/OutputFile.h"
#include "data/RootTable.h"
#include "data/StringTables.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <map>

using namespace zu;

namespace {

// Truncates to 16 bits and stores the value low byte first. It serves as the length prefix of a
// counted string.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(qint16(v), b.data());
    return b;
}

// Four bytes, low byte first, as glyph offsets are stored.
QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// A two-byte length followed by the raw bytes. "empty" in countedStrings_data is just the two zero
// bytes.
QByteArray counted(const QByteArray &gbkBytes) { return le16(int(gbkBytes.size())) + gbkBytes; }

// Seed value number v of a record, distinct and partly negative.
qint16 seedValue(int record, int v) { return qint16(record * 1000 + v * 7 - 200); }

QByteArray seedBlock(int record)
{
    // Values differ from record to record, so a read that starts a byte or a record off shows up
    // in the comparisons.
    QByteArray b;
    for (int v = 0; v < kSeedValues; ++v)
        b += le16(seedValue(record, v));
    return b;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QVERIFY and QCOMPARE here return only from this helper. The failure is still recorded, and
    // the calling test goes on.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray png(QColor colour)
{
    // A 20×10 solid image stays well under the 800-byte slots used in glyphOffsetsDelimitRecords,
    // as checked there.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class DataFilesTest : public QObject {
    Q_OBJECT

private slots:
    // The first record holds the strings (empty, a, ab, abc); its seed block
    // follows the fourth string directly, and the second record follows that.
    void charRecords()
    {
        // Each record is four counted strings (text0, code1, code2, code3) followed by its seed
        // block.
        QByteArray bytes = counted("") + counted("a") + counted("ab") + counted("abc") + seedBlock(0);
        // text0 is stored as GBK bytes and is checked below to decode to 中.
        bytes += counted("\xD6\xD0") + counted("khk") + counted("k") + counted("") + seedBlock(1);
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        std::vector<CharRecord> records;
        // A short file makes the reader return false, yet the vector still has all 6,764 records.
        QVERIFY(!readCharRecords(in, records)); // only two of 6,764 records
        QCOMPARE(records.size(), size_t(6764));

        const CharRecord &r0 = records[0];
        QCOMPARE(r0.text0, QString());
        QCOMPARE(r0.code1, QStringLiteral("a"));
        QCOMPARE(r0.code2, QStringLiteral("ab"));
        QCOMPARE(r0.code3, QStringLiteral("abc"));
        for (int v = 0; v < kSeedValues; ++v)
            QCOMPARE(r0.seeds[size_t(v)], seedValue(0, v));
        // Value c + 2j + 18g is coordinate c of point j of group g.
        QCOMPARE(r0.seedX(0, 0), seedValue(0, 0));
        QCOMPARE(r0.seedY(0, 0), seedValue(0, 1));
        // With value 2j + 18g for X and 2j + 1 + 18g for Y: seedX(3, 2) is value 6 + 36 = 42, and
        // seedY(8, 3) is 16 + 1 + 54 = 71.
        QCOMPARE(r0.seedX(3, 2), seedValue(0, 6 + 36));
        QCOMPARE(r0.seedY(8, 3), seedValue(0, 71));

        const CharRecord &r1 = records[1];
        QCOMPARE(r1.text0, QStringLiteral("中"));
        QCOMPARE(r1.code1, QStringLiteral("khk"));
        QCOMPARE(r1.code2, QStringLiteral("k"));
        QCOMPARE(r1.code3, QString());
        QCOMPARE(r1.seedY(8, 3), seedValue(1, 71));

        const CharRecord &r2 = records[2];
        // Records beyond the input are cleared: empty strings and all-zero seeds.
        QVERIFY(r2.code1.isEmpty() && r2.text0.isEmpty());
        QVERIFY(std::all_of(r2.seeds.begin(), r2.seeds.end(), [](qint16 v) { return v == 0; }));
    }

    // A file cut inside a record keeps what was read of it; later records stay cleared.
    void charRecordsCutShort()
    {
        // The seed block is cut after 10 bytes, that is five 16-bit values. So seeds[4] is read
        // and seeds[5] stays 0.
        QByteArray bytes = counted("x") + counted("abcd") + counted("ab") + counted("") + seedBlock(0).left(10);
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        // Record 5 is preset to "old" to show that the reader clears every record first instead of
        // keeping earlier contents.
        std::vector<CharRecord> records(6764);
        records[5].code1 = QStringLiteral("old");
        QVERIFY(!readCharRecords(in, records));
        QCOMPARE(records[0].code1, QStringLiteral("abcd"));
        QCOMPARE(records[0].seeds[4], seedValue(0, 4));
        QCOMPARE(records[0].seeds[5], qint16(0));
        QVERIFY(records[5].code1.isEmpty());
    }

    void countedStrings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        // Columns are the input bytes, the expected text, and whether the reader returns true.
        QTest::newRow("empty") << QByteArray("\0\0", 2) << QString() << true;
        QTest::newRow("GBK") << counted("\xD6\xD0\xB9\xFA") << QStringLiteral("中国") << true;
        // A two-byte character whose second byte is below 0x80 still decodes as one character.
        QTest::newRow("镕") << counted("\xE9\x46") << QStringLiteral("镕") << true;
        // Each undecodable byte becomes U+FFFD, and the string still counts as complete.
        QTest::newRow("invalid bytes") << counted("a\xFF\xFF" "b") << QStringLiteral("a\uFFFD\uFFFDb") << true;
        QTest::newRow("lead byte at the end") << counted("a\x81") << QStringLiteral("a\uFFFD") << true;
        // The count says 10 but only 2 bytes follow. The bytes present are kept and the read
        // reports false.
        QTest::newRow("count past the end") << (le16(10) + "ab") << QStringLiteral("ab") << false;
        QTest::newRow("half a count") << QByteArray("\x05", 1) << QString() << false;
        QTest::newRow("nothing") << QByteArray() << QString() << false;
    }
    void countedStrings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, complete);
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        // Preset to "old" so every row shows that the output is overwritten, even when nothing
        // could be read.
        QString out = QStringLiteral("old");
        QCOMPARE(readCountedString(in, out), complete);
        QCOMPARE(out, text);
    }

    void textPieces()
    {
        QByteArray bytes;
        // Six pieces in order. piece3() returns the third (index 2) and piece4() the fourth (index
        // 3), as the checks below show.
        for (const char *p : {"p1", "p2", "\xD6\xD0" "k2", "\xB9\xFA" "l0", "p5", "p6"})
            bytes += counted(p);
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        TextPieces pieces;
        QVERIFY(readTextPieces(in, pieces));
        QCOMPARE(pieces.piece3(), QStringLiteral("中k2"));
        QCOMPARE(pieces.piece4(), QStringLiteral("国l0"));
        QCOMPARE(pieces.piece[5], QStringLiteral("p6"));

        // Only three pieces: the rest are emptied, not kept from before.
        QByteArray shortBytes = counted("a") + counted("b") + counted("c");
        QBuffer shortIn(&shortBytes);
        shortIn.open(QIODevice::ReadOnly);
        QVERIFY(!readTextPieces(shortIn, pieces));
        QCOMPARE(pieces.piece3(), QStringLiteral("c"));
        QVERIFY(pieces.piece4().isEmpty() && pieces.piece[5].isEmpty());
    }

    // Offsets 1,000 and 1,800 place record 0 at bytes 0..999 and record 1 at
    // bytes 1,000..1,799 of the picture store.
    void glyphOffsetsDelimitRecords()
    {
        QTemporaryDir dir;
        // Offsets mark the end of each record. Record n runs from offsets[n-1] to offsets[n], and
        // record 0 starts at 0.
        QByteArray offsets = le32(1000) + le32(1800);
        for (int n = 2; n < 6764; ++n)
            offsets += le32(1800);
        writeFile(dir.filePath("ppdata.dll"), offsets);
        const QByteArray red = png(Qt::red), blue = png(Qt::blue);
        // Each picture must fit its slot: 1,000 bytes for record 0 and 800 for record 1.
        QVERIFY(red.size() < 1000 && blue.size() < 800);
        // Each record padded to its length: the bytes after a picture are not part of it.
        writeFile(dir.filePath("pppict.dll"), red + QByteArray(1000 - red.size(), '\x55') + blue
                                                  + QByteArray(800 - blue.size(), '\x55'));

        const DataTables t = readStartupFiles(dir.path() + '/');
        QCOMPARE(t.glyphOffsets[0], 1000);
        QCOMPARE(t.glyphOffsets[1], 1800);
        // Every later entry repeats 1,800, so records 2 to 6,763 are empty.
        QCOMPARE(t.glyphOffsets[6763], 1800);

        const auto first = LoadGlyphPicture(dir.filePath("pppict.dll"), t.glyphOffsets, 0);
        const auto second = LoadGlyphPicture(dir.filePath("pppict.dll"), t.glyphOffsets, 1);
        QVERIFY(first && second);
        QCOMPARE(first->pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(second->pixelColor(0, 0), QColor(Qt::blue));
        // Record 2 is empty (1,800 to 1,800): no picture.
        QVERIFY(!LoadGlyphPicture(dir.filePath("pppict.dll"), t.glyphOffsets, 2));
        // Indices outside 0 to 6,763 give no picture.
        QVERIFY(!LoadGlyphPicture(dir.filePath("pppict.dll"), t.glyphOffsets, -1));
        QVERIFY(!LoadGlyphPicture(dir.filePath("pppict.dll"), t.glyphOffsets, 6764));
    }

    void glyphOffsetsShortAndLong_data()
    {
        // Rows give the number of whole 4-byte entries and the number of trailing bytes: 6 bytes
        // in all, exactly the table, and 36 entries more than the table plus 3 bytes.
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("extraBytes");
        QTest::newRow("one entry and a half") << 1 << 2;
        QTest::newRow("all entries") << 6764 << 0;
        QTest::newRow("more than the table") << 6800 << 3;
    }
    void glyphOffsetsShortAndLong()
    {
        QFETCH(int, entries);
        QFETCH(int, extraBytes);
        QByteArray bytes;
        for (int n = 0; n < entries; ++n)
            bytes += le32(100 * (n + 1));
        bytes += QByteArray(extraBytes, '\x7f');
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        std::vector<qint32> offsets;
        // The reader returns true only when all 6,764 entries are present. With "one entry and a
        // half", offsets[0] is 100 and offsets[1] is 0, because the 2 trailing bytes are not a
        // whole entry. Entries beyond 6,764 are ignored.
        QCOMPARE(readGlyphOffsets(in, offsets), entries >= 6764);
        QCOMPARE(offsets.size(), size_t(6764));
        for (int n = 0; n < 6764; ++n)
            QCOMPARE(offsets[size_t(n)], n < entries ? 100 * (n + 1) : 0);
    }

    // zgdata.dll one byte short: the odd last byte of the table stays 0, and its
    // 90,771 code units give their last 5 to the root table, followed by
    // piece3 and piece4 less the last 85 code units of the whole.
    void rootBytesOneShort()
    {
        QTemporaryDir dir;
        QByteArray zg;
        for (int i = 0; i < 90771; ++i) {
            // Units 90,766 to 90,770 become 'A' to 'E', written low byte first, so the expected
            // "ABCDE" shows exactly which units the root table takes.
            const char16_t unit = i < 90766 ? u'x' : char16_t(u'A' + (i - 90766));
            zg += char(unit & 0xff);
            zg += char(unit >> 8);
        }
        QCOMPARE(zg.size(), 181542);
        writeFile(dir.filePath("zgdata.dll"), zg);
        QByteArray pieces = counted("") + counted("") + counted("\xD6\xD0" "k2")
                            + counted(QByteArray(100, 'p')) + counted("") + counted("");
        writeFile(dir.filePath("wbtxts.dll"), pieces);

        const DataTables t = readStartupFiles(dir.path() + '/');
        // The buffer always has the full 181,543 bytes, whatever the file length.
        QCOMPARE(t.rootBytes.size(), 181543);
        QCOMPARE(t.rootBytes.left(181542), zg);
        QCOMPARE(t.rootBytes.at(181542), '\0');
        // The pieces give 5 + 3 + 100 = 108 code units. Dropping the last 85 leaves 23: "ABCDE中k2"
        // and 15 p's.
        const QString table = assembleRootTable(t.rootBytes, t.textPieces);
        // "ABCDE" + "中k2" + 100 p's, less the last 85 code units.
        QCOMPARE(table, QStringLiteral("ABCDE中k2") + QString(100 - 85, 'p'));
    }

    void rootBytesLongFile()
    {
        // Only the first 181,543 bytes are taken. The 'q' at index 181,542 is the last byte kept,
        // and the 'r' after it is dropped.
        QByteArray bytes(200000, 'z');
        bytes[181542] = 'q';
        bytes[181543] = 'r';
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QByteArray out;
        // A file at least as long as the table reads successfully.
        QVERIFY(readRootBytes(in, out));
        QCOMPARE(out.size(), 181543);
        QCOMPARE(out.back(), 'q');
    }

    // With no data file at all every table is cleared and nothing is created.
    void allFilesAbsent()
    {
        QTemporaryDir dir;
        // With every file missing, each table still has its full size, filled with zeros or empty
        // strings.
        const DataTables t = readStartupFiles(dir.path() + '/');
        QCOMPARE(t.charRecords.size(), size_t(6764));
        QVERIFY(std::all_of(t.charRecords.begin(), t.charRecords.end(),
                            [](const CharRecord &r) { return r.code1.isEmpty() && r.seeds[0] == 0; }));
        QCOMPARE(t.glyphOffsets, std::vector<qint32>(6764, 0));
        QCOMPARE(t.rootBytes, QByteArray(181543, '\0'));
        for (const QString &p : t.textPieces.piece)
            QVERIFY(p.isEmpty());
        QVERIFY(assembleRootTable(t.rootBytes, t.textPieces).isEmpty());
        // Reading creates no file in the folder.
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // Asking for a picture from a missing store does not create the store either.
        QVERIFY(!LoadGlyphPicture(dir.filePath("pppict.dll"), t.glyphOffsets, 0));
        QVERIFY(!QFileInfo::exists(dir.filePath("pppict.dll")));
    }

    // Reading leaves the files as they were, even ones that are read-only.
    void filesAreOnlyRead()
    {
        QTemporaryDir dir;
        // Only the first of the 6,764 records is written, and ppdata.dll holds a single offset of
        // 7.
        const QByteArray records = counted("") + counted("a") + counted("ab") + counted("abc") + seedBlock(0);
        writeFile(dir.filePath("wbdata.dll"), records);
        writeFile(dir.filePath("ppdata.dll"), le32(7));
        // Read-only permission for the owner, so any attempt to open for writing would fail.
        QFile::setPermissions(dir.filePath("wbdata.dll"), QFileDevice::ReadOwner);
        const QDateTime before = QFileInfo(dir.filePath("wbdata.dll")).lastModified();

        const DataTables t = readStartupFiles(dir.path() + '/');
        QCOMPARE(t.charRecords[0].code3, QStringLiteral("abc"));
        QCOMPARE(t.glyphOffsets[0], 7);

        QFile f(dir.filePath("wbdata.dll"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), records);
        QCOMPARE(QFileInfo(dir.filePath("wbdata.dll")).lastModified(), before);
        // The offsets file keeps its 4 bytes; the reader does not pad it to the full table.
        QCOMPARE(QFileInfo(dir.filePath("ppdata.dll")).size(), 4);
    }

    // A folder where a data file should be reads like a missing file.
    void folderInPlaceOfFile()
    {
        QTemporaryDir dir;
        // Each of the four start-up names is made a folder. The tables stay as they are when no
        // files exist.
        for (const char *name : {"wbdata.dll", "ppdata.dll", "zgdata.dll", "wbtxts.dll"})
            QVERIFY(QDir(dir.path()).mkdir(name));
        const DataTables t = readStartupFiles(dir.path() + '/');
        QCOMPARE(t.rootBytes, QByteArray(181543, '\0'));
        QVERIFY(t.charRecords[0].code1.isEmpty());
    }

    // Each missing or damaged file is named, the others are read as usual.
    void problemsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        // The empty file name in the first row means no damage and an expected empty problem list.
        QTest::newRow("all good") << "" << "";
        // Each file is tested missing, as a folder, over the size bound, and as an endless device.
        for (const char *name : {"wbtxts.dll", "ppdata.dll", "wbdata.dll", "zgdata.dll", "pppict.dll"}) {
            QTest::addRow("%s missing", name) << name << "remove";
            QTest::addRow("%s a folder", name) << name << "folder";
            QTest::addRow("%s over the size bound", name) << name << "huge";
            QTest::addRow("%s an endless device", name) << name << "device";
        }
        // pppict.dll is left out of this loop. Its "short" row below has its own meaning.
        for (const char *name : {"wbtxts.dll", "ppdata.dll", "wbdata.dll", "zgdata.dll"})
            QTest::addRow("%s cut short", name) << name << "short";
        QTest::newRow("ppdata.dll offsets decrease") << "ppdata.dll" << "decreasing";
        // "short" chops pppict.dll to 5 bytes while the last offset is 6.
        QTest::newRow("pppict.dll shorter than the offsets") << "pppict.dll" << "short";
    }
    void problemsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QByteArray pieces = counted("a") + counted("b") + counted("c") + counted("d") + counted("e")
                                  + counted("f");
        QByteArray offsets;
        for (int n = 0; n < 6764; ++n)
            offsets += le32(n / 1000);
        QByteArray records;
        for (int n = 0; n < 6764; ++n)
            records += counted("") + counted("gggg") + counted("g") + counted("") + seedBlock(1);
        const std::map<QString, QByteArray> good = {{"wbtxts.dll", pieces},
                                                    {"ppdata.dll", offsets},
                                                    {"wbdata.dll", records},
                                                    {"zgdata.dll", QByteArray(kRootBytesSize, 'z')},
                                                    {"pppict.dll", QByteArray(6, 'p')}};
        for (const auto &[name, bytes] : good)
            if (name != file)
                writeFile(dir.filePath(name), bytes);

        const QString path = dir.filePath(file);
        if (damage == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(file));
        } else if (damage == "huge") {
            // The good content, then a sparse tail past the bound: never read.
            writeFile(path, good.at(file));
            QFile f(path);
            // Resizing adds a sparse tail past kMaxDataFileSize. The file must be refused by its
            // size, not read through.
            QVERIFY(f.resize(kMaxDataFileSize + 1));
        } else if (damage == "device") {
            // A link to /dev/urandom never ends, so only a refusal keeps the read within the
            // 5-second limit checked below.
            QVERIFY(QFile::link("/dev/urandom", path));
        } else if (damage == "short") {
            writeFile(path, good.at(file).chopped(1));
        } else if (damage == "decreasing") {
            // The first two offsets, 5 then 4, go down.
            writeFile(path, le32(5) + le32(4) + offsets.mid(8));
        }

        QElapsedTimer clock;
        clock.start();
        const DataTables t = readStartupFiles(dir.path() + '/');
        QVERIFY2(clock.elapsed() < 5000, "a damaged file is refused, not read through");
        std::vector<DataFileProblem> expected;
        if (!file.isEmpty())
            expected.push_back({file, path, damage == "remove" ? DataFileProblem::Missing : DataFileProblem::Damaged});
        QCOMPARE(t.problems, expected);
        // What is not damaged is read; what is refused stays cleared.
        const bool pieceRead = file != "wbtxts.dll" || damage == "short";
        QCOMPARE(t.textPieces.piece[0], pieceRead ? QStringLiteral("a") : QString());
        const bool recordRead = file != "wbdata.dll" || damage == "short";
        QCOMPARE(t.charRecords[0].code1, recordRead ? QStringLiteral("gggg") : QString());
        const bool rootRead = file != "zgdata.dll" || damage == "short";
        QCOMPARE(t.rootBytes[0], rootRead ? 'z' : '\0');
    }

    // A glyph store over the size bound gives no picture, even for a record
    // inside the bound.
    void glyphStoreOverTheBound()
    {
        QTemporaryDir dir;
        const QByteArray red = png(Qt::red);
        writeFile(dir.filePath("pppict.dll"), red);
        // Every offset equals the picture's size, so record 0 spans the whole store.
        const std::vector<qint32> offsets(6764, qint32(red.size()));
        QVERIFY(LoadGlyphPicture(dir.filePath("pppict.dll"), offsets, 0));
        QFile f(dir.filePath("pppict.dll"));
        // Only the store's size changed. The same record that loaded before now gives nothing.
        QVERIFY(f.resize(kMaxDataFileSize + 1));
        QVERIFY(!LoadGlyphPicture(dir.filePath("pppict.dll"), offsets, 0));
    }

    // A write either completes or is reported, and leaves no partial file.
    void wholeFileWrites()
    {
        QTemporaryDir dir;
        const QByteArray bytes(100000, 'x');
        QString error;
        // Writes to a new file and over an existing one, both fully.
        QVERIFY(WriteWholeFile(dir.filePath("new.png"), bytes, &error));
        writeFile(dir.filePath("old.png"), "old");
        QVERIFY(WriteWholeFile(dir.filePath("old.png"), bytes, &error));
        QFile written(dir.filePath("old.png"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);
        // Only the two target files exist afterwards, so no temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"new.png", "old.png"}));

        // A path through missing folders fails with a message and creates none of the folders.
        QVERIFY(!WriteWholeFile(dir.filePath("no/such/folder/x.png"), bytes, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("no")));

        // A device that refuses the bytes: reported, and the device stays a device.
        error.clear();
        // /dev/full refuses every write. The failure is reported, and the path is not replaced by
        // a regular file.
        QVERIFY(!WriteWholeFile("/dev/full", bytes, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo::exists("/dev/full") && !QFileInfo("/dev/full").isFile());
        // Writing to /dev/null succeeds even though it is no regular file.
        QVERIFY(WriteWholeFile("/dev/null", bytes, &error));
    }

    // The string tables give the exact text of an id, CR LF included.
    void stringTablesByIdentifier()
    {
        QTemporaryDir dir;
        // Each string id is a file named after it, read with its CR LF line ends exactly as
        // stored.
        writeFile(dir.filePath("113.txt"), "中zhōnɡ\r\n中zhònɡ\r\n");
        writeFile(dir.filePath("114.txt"), "国ɡuó\r\n");
        writeFile(dir.filePath("123.txt"), "啊阿\r\n");
        const StringTables s = StringTables::fromDirectory(dir.path());
        QCOMPARE(s.load(113), QStringLiteral("中zhōnɡ\r\n中zhònɡ\r\n"));
        // An id with no file gives an empty string.
        QCOMPARE(s.load(121), QString());
        // The reading table is the texts of ids 113 and 114 joined in that order.
        QCOMPARE(s.readingTable(), QStringLiteral("中zhōnɡ\r\n中zhònɡ\r\n国ɡuó\r\n"));
        QCOMPARE(s.codeOrderList(), QStringLiteral("啊阿\r\n"));
        // No file exists for the stroke table's id, so it is empty.
        QVERIFY(s.strokeTable().isEmpty());
    }
};

QTEST_MAIN(DataFilesTest)
#include "test_datafiles.moc"
