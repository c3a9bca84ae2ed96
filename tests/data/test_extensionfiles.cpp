// The extension files (wbext.dat, wbextpict.dat): written and read back, every
// kind of damage refused whole, and read only when first asked for.
#include "data/ExtensionFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <functional>

using namespace zu;

namespace {

QByteArray png(QColor colour)
{
    // A solid 12×10 image; its colour identifies which picture was read.
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ExtensionCharacter character(char32_t cp, QString code1, QString code2, QString roots, QByteArray picture)
{
    // Builds one character for the writer. Seeds are filled only when there is a picture, so a
    // character without glyph data has all-zero seeds.
    ExtensionCharacter c;
    c.codePoint = cp;
    c.record.code1 = std::move(code1);
    c.record.code2 = std::move(code2);
    c.rootString = std::move(roots);
    c.picture = std::move(picture);
    if (!c.picture.isEmpty())
        for (int v = 0; v < kSeedValues; ++v)
            c.record.seeds[size_t(v)] = qint16(int(cp % 1000) - 3 * v);
    return c;
}

// Three characters, given out of order: 啰 with a split and a picture, 犇
// without glyph data, U+2C317 (beyond the BMP) with a split and a picture.
// Sorted: 啰 (entry 0, glyph 0), 犇 (entry 1), U+2C317 (entry 2, glyph 1).
std::vector<ExtensionCharacter> sample()
{
    // Given out of order and sorted by the writer, as the comment above says.
    return {character(0x2C317, "gmwk", "", "g0m1w3k2", png(Qt::red)),
            character(U'啰', "klqy", "kl", "k0l3q4", png(Qt::blue)),
            character(U'犇', "trtr", "", "", {})};
}

ExtensionBytes written()
{
    // Empty bytes stand for a refused write, so checks fail instead of dereferencing an empty
    // optional.
    const std::optional<ExtensionBytes> bytes = writeExtension(sample());
    return bytes ? *bytes : ExtensionBytes{};
}

void writeFiles(const QString &dir, const QByteArray &index, const QByteArray &pictures)
{
    // Writes the index and the picture store under their fixed names into one folder.
    for (const auto &[name, bytes] : {std::pair{ExtensionFileNames::index, index},
                                      std::pair{ExtensionFileNames::pictures, pictures}}) {
        QFile f(dir + '/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
}

// Overwrites 4 bytes in place, low byte first. The caller must keep at + 4 within the array.
void put32(QByteArray &b, qsizetype at, qint32 v) { qToLittleEndian<qint32>(v, b.data() + at); }

// Where entry i and glyph g start in wbext.dat with three entries.
constexpr qsizetype entryAt(int i) { return kExtensionHeaderSize + i * kExtensionEntrySize; }
// The glyph records follow the third entry; the damage rows use these positions.
constexpr qsizetype glyphAt(int g) { return entryAt(3) + g * kExtensionGlyphSize; }

} // namespace

// Meta-type declarations so that a damage function and an ExtensionCharacter can be QTest data
// columns.
Q_DECLARE_METATYPE(std::function<void(QByteArray &)>)
Q_DECLARE_METATYPE(zu::ExtensionCharacter)

class ExtensionFilesTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        const ExtensionBytes bytes = written();
        // Only two of the three characters have pictures, so there are two glyph records.
        QCOMPARE(bytes.index.size(), kExtensionHeaderSize + 3 * kExtensionEntrySize + 2 * kExtensionGlyphSize);
        // parse is given the size of the picture store so that it can check the glyph offsets
        // against it.
        const std::optional<ExtensionTable> table = ExtensionTable::parse(bytes.index, bytes.pictures.size());
        QVERIFY(table);
        QCOMPARE(table->entries().size(), size_t(3));

        const ExtensionTable::Entry *luo = table->find(QStringLiteral("啰"));
        QVERIFY(luo);
        QCOMPARE(luo->rootString, QStringLiteral("k0l3q4"));
        // The record built from the entry has the two codes written and an empty code3.
        const CharRecord r = table->record(*luo);
        QCOMPARE(r.code1, QStringLiteral("klqy"));
        QCOMPARE(r.code2, QStringLiteral("kl"));
        QVERIFY(r.code3.isEmpty());
        QCOMPARE(r.seeds, sample()[1].record.seeds);

        const ExtensionTable::Entry *ben = table->find(QStringLiteral("犇"));
        QVERIFY(ben);
        // A character without a picture has glyph -1 and zero seeds.
        QCOMPARE(ben->glyph, -1);
        QVERIFY(ben->rootString.isEmpty());
        QCOMPARE(table->record(*ben).seeds, (std::array<qint16, kSeedValues>{}));

        const ExtensionTable::Entry *beyond = table->find(QString::fromUcs4(U"\U0002C317"));
        QVERIFY(beyond);
        QCOMPARE(table->record(*beyond).code1, QStringLiteral("gmwk"));
        // A character not in the table, two characters together and the empty string all find
        // nothing. A look-up must be exactly one listed character.
        for (const QString &absent : {QStringLiteral("中"), QStringLiteral("啰犇"), QString()})
            QVERIFY(!table->find(absent));

        // The pictures, read from the files as the program reads them.
        QTemporaryDir dir;
        writeFiles(dir.path(), bytes.index, bytes.pictures);
        const ExtensionData data(dir.path());
        QVERIFY(!data.problem()); // nothing read yet, nothing known to be wrong
        const ExtensionTable::Entry *e = data.table().find(QStringLiteral("啰"));
        QVERIFY(e);
        QVERIFY(!data.problem());
        // The picture is decoded from the bytes in wbextpict.dat; its blue colour shows it is 啰's
        // and not the red picture of U+2C317.
        const std::optional<QImage> picture = data.picture(*e);
        QVERIFY(picture);
        QCOMPARE(picture->pixelColor(5, 5), QColor(Qt::blue));
        // Glyph -1 gives no picture.
        QVERIFY(!data.picture(*data.table().find(QStringLiteral("犇"))));
    }

    void writerRefuses_data()
    {
        QTest::addColumn<ExtensionCharacter>("bad");
        // Each row breaks one rule: an empty full code, five letters, the letter z, a root string
        // of ten characters (the sample's eight are accepted), and a root string of odd length.
        QTest::newRow("no full code") << character(U'啰', "", "kl", "", {});
        QTest::newRow("code of five letters") << character(U'啰', "klqyy", "", "", {});
        QTest::newRow("letter z") << character(U'啰', "kzqy", "", "", {});
        QTest::newRow("root string too long") << character(U'啰', "klqy", "", "k0l3q4y1g0", {});
        QTest::newRow("root string not in pairs") << character(U'啰', "klqy", "", "k0l", {});
        // A surrogate is no character, so the writer refuses it as a code point.
        QTest::newRow("a surrogate") << character(0xD800, "klqy", "", "", {});
    }
    void writerRefuses()
    {
        QFETCH(ExtensionCharacter, bad);
        QVERIFY(!writeExtension({bad}));
        // The same character given twice is refused as well.
        QVERIFY(!writeExtension({sample()[1], sample()[1]})); // a character twice
    }

    void damagedIsRefusedWhole_data()
    {
        using Damage = std::function<void(QByteArray &)>;
        QTest::addColumn<Damage>("damage");
        // Byte offsets in these rows follow the layout: the header's entry count at 8 and glyph
        // count at 12. In entry 0 (啰, sorted first), the code point is at 0, the full code at 4,
        // the second code from 8, the root string from 12, and the glyph index at 24.
        QTest::newRow("magic") << Damage([](QByteArray &b) { b[7] = '2'; });
        QTest::newRow("one byte short") << Damage([](QByteArray &b) { b.chop(1); });
        QTest::newRow("one byte long") << Damage([](QByteArray &b) { b += '\0'; });
        QTest::newRow("header only") << Damage([](QByteArray &b) { b.truncate(kExtensionHeaderSize); });
        // A huge entry count must be refused against the data size, not trusted.
        QTest::newRow("entry count past the end") << Damage([](QByteArray &b) { put32(b, 8, 0x7FFFFFFF); });
        QTest::newRow("more glyphs than entries") << Damage([](QByteArray &b) { put32(b, 12, 4); });
        // 0x2C318 in entry 1 is above entry 2's 0x2C317, so the code points no longer ascend.
        QTest::newRow("code points out of order") << Damage([](QByteArray &b) { put32(b, entryAt(1), 0x2C318); });
        QTest::newRow("code point repeated") << Damage([](QByteArray &b) { put32(b, entryAt(1), U'啰'); });
        QTest::newRow("code point a surrogate") << Damage([](QByteArray &b) { put32(b, entryAt(0), 0xD900); });
        QTest::newRow("ASCII code point") << Damage([](QByteArray &b) { put32(b, entryAt(0), 'a'); });
        QTest::newRow("letter z in a code") << Damage([](QByteArray &b) { b[entryAt(0) + 5] = 'z'; });
        QTest::newRow("control byte in a code") << Damage([](QByteArray &b) { b[entryAt(0) + 9] = '\n'; });
        // Entry 0's second code "kl" is followed by zero padding; a letter placed after that
        // padding is refused.
        QTest::newRow("letters after the padding") << Damage([](QByteArray &b) { b[entryAt(0) + 11] = 'a'; });
        QTest::newRow("empty full code") << Damage([](QByteArray &b) { b.replace(entryAt(0) + 4, 4, QByteArray(4, '\0')); });
        // The root string "k0l3q4" becomes "k0l3qk", leaving the last letter without its digit.
        QTest::newRow("root letter without digit") << Damage([](QByteArray &b) { b[entryAt(0) + 17] = 'k'; });
        // With two glyphs, valid indices are 0 and 1. -1 means no picture, so -2 is refused.
        QTest::newRow("glyph index past the glyphs") << Damage([](QByteArray &b) { put32(b, entryAt(0) + 24, 2); });
        QTest::newRow("negative glyph index") << Damage([](QByteArray &b) { put32(b, entryAt(0) + 24, -2); });
        QTest::newRow("glyph offsets decrease") << Damage([](QByteArray &b) { put32(b, glyphAt(1), 10); put32(b, glyphAt(0), 20); });
        // A first glyph value of 0 leaves glyph 0 no bytes.
        QTest::newRow("empty picture") << Damage([](QByteArray &b) { put32(b, glyphAt(0), 0); });
        QTest::newRow("picture past the store") << Damage([](QByteArray &b) { put32(b, glyphAt(1), 1 << 20); });
    }
    void damagedIsRefusedWhole()
    {
        QFETCH(std::function<void(QByteArray &)>, damage);
        const ExtensionBytes bytes = written();
        QVERIFY(ExtensionTable::parse(bytes.index, bytes.pictures.size()));
        QByteArray index = bytes.index;
        damage(index);
        // Checks that the damage changed the bytes, so a row that changes nothing cannot pass by
        // accident.
        QVERIFY(index != bytes.index);
        QVERIFY(!ExtensionTable::parse(index, bytes.pictures.size()));

        // Beside the program: the table stays empty and the file is named damaged.
        QTemporaryDir dir;
        writeFiles(dir.path(), index, bytes.pictures);
        const ExtensionData data(dir.path());
        // Through ExtensionData, damage gives an empty table on first use and names the index file
        // damaged.
        QVERIFY(!data.table().find(QStringLiteral("啰")));
        QVERIFY(data.problem());
        QCOMPARE(data.problem()->name, QString::fromLatin1(ExtensionFileNames::index));
        QCOMPARE(data.problem()->kind, DataFileProblem::Damaged);
    }

    void filesThatAreNotThere()
    {
        const ExtensionBytes bytes = written();
        QTemporaryDir missing;
        // A folder without the files gives an empty table and a problem of kind Missing.
        const ExtensionData none(missing.path());
        QVERIFY(none.table().entries().empty());
        QVERIFY(none.problem());
        QCOMPARE(none.problem()->kind, DataFileProblem::Missing);

        // A picture store shorter than the offsets say: the index is refused.
        QTemporaryDir shortStore;
        // One byte short, the store ends before the last glyph's offset, so the index is refused.
        writeFiles(shortStore.path(), bytes.index, bytes.pictures.chopped(1));
        QCOMPARE(ExtensionData(shortStore.path()).table().entries().size(), size_t(0));

        // A folder in place of the picture store is no data file.
        QTemporaryDir folder;
        writeFiles(folder.path(), bytes.index, bytes.pictures);
        QVERIFY(QFile::remove(folder.filePath(ExtensionFileNames::pictures)));
        // A folder replaces the picture store. The problem names the store, not the index, and the
        // table is left empty.
        QVERIFY(QDir(folder.path()).mkdir(ExtensionFileNames::pictures));
        const ExtensionData notAFile(folder.path());
        QVERIFY(notAFile.table().entries().empty());
        QVERIFY(notAFile.problem());
        QCOMPARE(notAFile.problem()->name, QString::fromLatin1(ExtensionFileNames::pictures));
        QCOMPARE(notAFile.problem()->kind, DataFileProblem::Damaged);

        // Copies share what was read: one read for the program's data.
        QTemporaryDir good;
        writeFiles(good.path(), bytes.index, bytes.pictures);
        const ExtensionData first(good.path());
        // The copy is made before anything is read. Its table has the same address as the
        // original's after the first look-up, so copies share one read.
        const ExtensionData copy = first;
        QVERIFY(first.table().find(QStringLiteral("啰")));
        QCOMPARE(&copy.table(), &first.table());
    }
};

// QTEST_GUILESS_MAIN runs these tests without creating a GUI application.
QTEST_GUILESS_MAIN(ExtensionFilesTest)
#include "test_extensionfiles.moc"
