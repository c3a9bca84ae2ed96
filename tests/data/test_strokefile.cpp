// strokes.dat: the writer and the reader agree, and a file or a record that
// does not add up is refused (the file as damaged, a record by giving nothing).
#include "data/StrokeFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace zu;

namespace {

// Two characters: 口-like (three strokes, one root, no identification) and a
// two-root one whose closing stroke belongs to the first root.
std::vector<StrokeSource> fixture()
{
    // The first character: three outlines, each paired with the median at the same position, every
    // stroke on root 0, and split and dictionary codes both "llll".
    StrokeSource a;
    a.character = U'囗';
    a.outlines = {QStringLiteral("M 100 800 L 140 800 L 140 100 L 100 100 Z"),
                  QStringLiteral("M 100 800 Q 500 820 900 800 L 900 100 L 860 100 L 860 760 Z"),
                  QStringLiteral("M 140 140 C 300 150 600 150 860 140 L 860 100 L 140 100 Z")};
    // One median polyline per outline, in the same order; removing one so the counts differ is
    // what fault 4 of writerRefusesWhatDoesNotFit relies on for a refusal.
    a.medians = {{{120, 790}, {120, 110}}, {{110, 790}, {880, 790}, {880, 110}}, {{150, 120}, {850, 120}}};
    a.strokeRoots = {0, 0, 0};
    a.roots = {StrokeRoot{QStringLiteral("囗"), u'l', 2, true}};
    a.splitCode = a.dictionaryCode = QStringLiteral("llll");

    // b starts as a copy of a, so 回 keeps the same first, second and closing outlines; the new
    // stroke goes in at index 2 and the old third stroke moves to index 3.
    StrokeSource b = a;
    b.character = U'回';
    // Inserting at the same index in outlines and medians keeps each outline with its median.
    b.outlines.insert(2, QStringLiteral("M 400 600 L 600 600 L 600 300 L 400 300 Z"));
    b.medians.insert(2, {{500, 600}, {500, 300}});
    // The inserted stroke is the only one on root 1 (口); the closing stroke at index 3 stays on
    // root 0.
    b.strokeRoots = {0, 0, 1, 0};
    b.roots << StrokeRoot{QStringLiteral("口"), u'k', 0, true};
    b.splitCode = QStringLiteral("lkd");
    b.dictionaryCode = QStringLiteral("lkd");
    b.shape = CharacterShape::Other;
    // Identification on stroke 3, the last of the four; a sets none, and roundTrip reads back -1
    // and a null key for it.
    b.identificationKey = u'd';
    b.identificationStroke = 3;
    return {b, a}; // out of order: the writer sorts
}

// An empty array stands for a refusal by the writer, which the tests check with isEmpty().
QByteArray written(std::vector<StrokeSource> sources)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeStrokeFile(buffer, std::move(sources)))
        return {};
    return buffer.data();
}

// Little-endian 32-bit reads and writes at a byte offset, used to damage single header and index
// fields.
quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
void setU32(QByteArray &b, int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }

} // namespace

class StrokeFileTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        const StrokeFile file = StrokeFile::fromBytes(written(fixture()));
        QVERIFY(!file.problem());
        QCOMPARE(file.size(), 2);
        // 口 (U+53E3) is a different character from 囗 (U+56D7), so contains must not match it.
        QVERIFY(!file.contains(U'口'));
        const std::optional<CharacterStrokes> hui = file.character(U'回');
        QVERIFY(hui);
        QCOMPARE(hui->strokes.size(), 4);
        QCOMPARE(hui->roots.size(), 2);
        QCOMPARE(hui->roots[1], (StrokeRoot{QStringLiteral("口"), u'k', 0, true}));
        QList<int> roots;
        for (const WrittenStroke &s : hui->strokes)
            roots << s.root;
        QCOMPARE(roots, (QList<int>{0, 0, 1, 0}));
        QCOMPARE(hui->splitCode, QStringLiteral("lkd"));
        QCOMPARE(hui->shape, CharacterShape::Other);
        QCOMPARE(hui->identificationKey, QChar(u'd'));
        QCOMPARE(hui->identificationStroke, 3);
        // Medians and outlines come back in the file's box: y down from the package's top at 900.
        QCOMPARE(hui->strokes[2].median, (QList<QPointF>{{500, 300}, {500, 600}}));
        // Worked example for the flip: the source outline starts at "M 100 800", and 900 - 800
        // gives the y of 100 checked below.
        const QPainterPath expected = strokeBoxPath(fixture()[0].outlines[1]);
        QCOMPARE(hui->strokes[1].outline, expected);
        QCOMPARE(expected.elementAt(0).y, 100.0);
        // The quadratic curve is kept as a curve.
        QCOMPARE(expected.elementAt(1).type, QPainterPath::CurveToElement);
        const std::optional<CharacterStrokes> kou = file.character(U'囗');
        QVERIFY(kou);
        QCOMPARE(kou->identificationStroke, -1);
        QVERIFY(kou->identificationKey.isNull());
    }

    void writerRefusesWhatDoesNotFit_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("unknown path command") << 0;
        QTest::newRow("root index past the roots") << 1;
        QTest::newRow("code of five letters") << 2;
        QTest::newRow("two records for one character") << 3;
        QTest::newRow("medians and outlines differ in number") << 4;
    }
    // Each fault changes only sources[0], which is 回, or adds a second copy of it.
    void writerRefusesWhatDoesNotFit()
    {
        QFETCH(int, fault);
        std::vector<StrokeSource> sources = fixture();
        StrokeSource &s = sources[0];
        switch (fault) {
        case 0: s.outlines[0] = QStringLiteral("M 0 0 A 1 1 0 0 0 5 5"); break;
        // 回 has two roots, so root index 7 points past them.
        case 1: s.strokeRoots[0] = 7; break;
        case 2: s.splitCode = QStringLiteral("abcde"); break;
        case 3: sources.push_back(sources[0]); break;
        case 4: s.medians.removeLast(); break;
        }
        QVERIFY(written(sources).isEmpty());
    }

    // Every way the header and index can be wrong makes the whole file damaged.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = written(fixture());
        // The header is 16 bytes and the index entries start there, 12 bytes each: character at
        // +0, record offset at +4, record length at +8.
        const int index = 16;
        QByteArray b;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("magic") << QByteArray("ZUPH") + good.mid(4);
        b = good; setU32(b, 4, 2);
        QTest::newRow("version") << b;
        QTest::newRow("cut short") << good.chopped(1);
        QTest::newRow("one byte more") << good + 'x';
        // The header claims three entries, while the index holds two.
        b = good; setU32(b, 8, 3);
        QTest::newRow("count past the index") << b;
        // The second entry gets the first one's character; equal characters count as not
        // ascending.
        b = good; setU32(b, index + 12, u32(good, index));
        QTest::newRow("characters not ascending") << b;
        // The offset becomes the header's value at byte 12, which this row treats as lying past
        // the end of the records.
        b = good; setU32(b, index + 4, u32(good, 12));
        QTest::newRow("offset past the records") << b;
        b = good; setU32(b, index + 8, 0);
        QTest::newRow("empty record") << b;
        // The index alone would then need 0x40000000 × 12 = 0x300000000 bytes, more than 32 bits
        // can hold.
        b = good; setU32(b, 8, 0x40000000);
        QTest::newRow("huge count") << b;
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const StrokeFile file = StrokeFile::fromBytes(bytes);
        QCOMPARE(file.problem(), std::optional(DataFileProblem::Damaged));
        QCOMPARE(file.size(), 0);
        QVERIFY(!file.character(U'囗'));
    }

    // A record whose counts do not match its bytes gives nothing, and only it.
    void damagedRecordsGiveNothing_data()
    {
        // Offsets inside 回's record as the row names give them: stroke count at 0, root count at
        // 1, flag at 2, shape at 3, identification key at 4 and stroke at 5, code from 8.
        QTest::addColumn<int>("at");     // byte within 回's record
        QTest::addColumn<int>("value");
        QTest::newRow("no strokes") << 0 << 0;
        QTest::newRow("more strokes than bytes") << 0 << 9;
        QTest::newRow("more roots than bytes") << 1 << 40;
        QTest::newRow("unknown flag") << 2 << 4;
        QTest::newRow("shape 4") << 3 << 4;
        QTest::newRow("identification key z") << 4 << int('z');
        QTest::newRow("identification stroke past the strokes") << 5 << 4;
        QTest::newRow("code with a capital") << 8 << int('L');
        QTest::newRow("root on no key") << 16 << int('1');
        QTest::newRow("root text longer than the record") << 19 << 250;
        QTest::newRow("stroke of root 9") << 30 << 9;
        QTest::newRow("unknown path command") << 38 << int('A');
    }
    void damagedRecordsGiveNothing()
    {
        QFETCH(int, at);
        QFETCH(int, value);
        QByteArray bytes = written(fixture());
        // 回 (U+56DE) sorts after 囗 (U+56D7): its record is the second.
        const int records = 16 + 2 * 12;
        // The second index entry's offset field sits at 16 + 12 + 4 = 32 and counts from the start
        // of the records.
        const int start = records + int(u32(bytes, 16 + 12 + 4));
        bytes[start + at] = char(value);
        const StrokeFile file = StrokeFile::fromBytes(bytes);
        // The damage stays inside the record: the file opens, 回 is still listed but reads as
        // nothing, and 囗 still reads.
        QVERIFY(!file.problem());
        QVERIFY(file.contains(U'回'));
        QVERIFY(!file.character(U'回'));
        QVERIFY(file.character(U'囗'));
    }

    void loadGoesThroughTheDataFileChecks()
    {
        QTemporaryDir dir;
        const QString appDir = dir.path() + '/';
        QCOMPARE(StrokeFile::load(appDir).problem(), std::optional(DataFileProblem::Missing));
        // A directory with the file's name: the path exists but is not a file, which load reports
        // as Damaged, not Missing.
        QVERIFY(QDir(appDir).mkdir(StrokeFile::fileName));
        QCOMPARE(StrokeFile::load(appDir).problem(), std::optional(DataFileProblem::Damaged));
        // The directory has to go before a file of the same name can be created.
        QVERIFY(QDir(appDir).rmdir(StrokeFile::fileName));
        QFile f(appDir + StrokeFile::fileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(written(fixture()));
        f.close();
        const StrokeFile file = StrokeFile::load(appDir);
        QVERIFY(!file.problem());
        QVERIFY(file.character(U'回'));
    }
};

// The tests need no application object, so none is created.
QTEST_APPLESS_MAIN(StrokeFileTest)
#include "test_strokefile.moc"
