// The phrase table file: written and read back, candidate lookups by code
// prefix, and damaged files, which must give an empty table and never a crash.
#include "data/PhraseTable.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

using namespace zu;

namespace {

// A small table in the dictionary's manner: 中国 has the higher weight on khlg,
// so it comes first although the dictionary lists 䟧 before it.
std::vector<PhraseEntry> sample()
{
    std::vector<PhraseEntry> e = {
        {QStringLiteral("中"), QStringLiteral("k"), 10, 900},
        {QStringLiteral("中"), QStringLiteral("khk"), 11, 800},
        {QStringLiteral("䟧"), QStringLiteral("khlg"), 20, 3},
        {QStringLiteral("中国"), QStringLiteral("khlg"), 21, 500},
        {QStringLiteral("跑车"), QStringLiteral("khlg"), 22, 40},
        {QStringLiteral("中国人民"), QStringLiteral("klwn"), 30, 70},
        {QStringLiteral("我们"), QStringLiteral("trwu"), 40, 600},
        {QStringLiteral("𨈈"), QStringLiteral("tt"), 50, 0},
    };
    std::sort(e.begin(), e.end(), phraseEntryBefore);
    return e;
}

QByteArray written(const std::vector<PhraseEntry> &entries, const QString &common = QStringLiteral("的一是"))
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (!writePhraseTable(out, entries, common))
        return {};
    return bytes;
}

QStringList texts(const PhraseTable &t, PhraseTable::Range r)
{
    QStringList out;
    for (int i = r.begin; i < r.end; ++i)
        out << t.text(i);
    return out;
}

void putU32(QByteArray &b, qsizetype at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }

// The header's checksum made to fit the bytes again, so that only the damage
// under test is left.
QByteArray resealed(QByteArray b)
{
    if (b.size() >= kPhraseTableHeaderSize)
        putU32(b, 20, phraseTableChecksum(QByteArrayView(b).sliced(kPhraseTableHeaderSize)));
    return b;
}

} // namespace

class PhraseTableTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip()
    {
        const std::vector<PhraseEntry> entries = sample();
        const PhraseTable t = PhraseTable::fromBytes(written(entries));
        QCOMPARE(t.size(), int(entries.size()));
        for (int i = 0; i < t.size(); ++i) {
            QCOMPARE(t.text(i), entries[size_t(i)].text);
            QCOMPARE(t.code(i), entries[size_t(i)].code);
            QCOMPARE(t.line(i), entries[size_t(i)].line);
            QCOMPARE(t.weight(i), entries[size_t(i)].weight);
        }
        QCOMPARE(t.commonCharacters(), QStringLiteral("的一是"));
        QCOMPARE(t.longestText(), 4);
    }

    void writerRefusesUnsortedEntries()
    {
        std::vector<PhraseEntry> entries = sample();
        std::reverse(entries.begin(), entries.end());
        QVERIFY(written(entries).isEmpty());
    }

    void prefixLookup_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one letter") << "k" << QStringList{"中", "中", "中国", "跑车", "䟧", "中国人民"};
        QTest::newRow("two letters") << "kh" << QStringList{"中", "中国", "跑车", "䟧"};
        QTest::newRow("whole code") << "khlg" << QStringList{"中国", "跑车", "䟧"};
        QTest::newRow("nothing") << "kz" << QStringList{};
        QTest::newRow("last code") << "tt" << QStringList{"𨈈"};
        QTest::newRow("five letters") << "khlga" << QStringList{};
        QTest::newRow("not a letter") << "k1" << QStringList{};
        QTest::newRow("capital") << "K" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void prefixLookup()
    {
        QFETCH(QString, prefix);
        QFETCH(QStringList, expected);
        const PhraseTable t = PhraseTable::fromBytes(written(sample()));
        QCOMPARE(texts(t, t.lookupPrefix(prefix)), expected);
    }

    void exactCodeAndCodesOfText()
    {
        const PhraseTable t = PhraseTable::fromBytes(written(sample()));
        QCOMPARE(texts(t, t.lookupCode(u"kh")), QStringList{});
        QCOMPARE(texts(t, t.lookupCode(u"k")), QStringList{"中"});
        QCOMPARE(t.codesOf(QStringLiteral("中")), (QStringList{"k", "khk"}));
        QCOMPARE(t.fullCode(QStringLiteral("中")), QStringLiteral("khk"));
        QCOMPARE(t.codesOf(QStringLiteral("中国人民")), QStringList{"klwn"});
        QVERIFY(t.codesOf(QStringLiteral("人民")).isEmpty());
    }

    // Each kind of damage alone, on an otherwise good file.
    void damagedFilesGiveAnEmptyTable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = written(sample());
        const qsizetype records = kPhraseTableHeaderSize,
                        textStart = kPhraseTableHeaderSize + qsizetype(sample().size()) * 20;
        // Each change with the checksum made to fit, so that the check for
        // that damage is what refuses the file.
        auto changed = [&](auto change) {
            QByteArray b = good;
            change(b);
            return resealed(b);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << good.left(kPhraseTableHeaderSize);
        QTest::newRow("cut short") << resealed(good.chopped(1));
        QTest::newRow("extra byte") << resealed(good + 'x');
        QTest::newRow("magic") << changed([](QByteArray &b) { b[0] = 'X'; });
        QTest::newRow("version 1") << changed([](QByteArray &b) { putU32(b, 4, 1); });
        QTest::newRow("huge count") << changed([](QByteArray &b) { putU32(b, 8, 0xFFFFFFFF); });
        QTest::newRow("text size") << changed([](QByteArray &b) { putU32(b, 12, 0xFFFFFFF0); });
        QTest::newRow("offset outside") << changed([&](QByteArray &b) { putU32(b, records + 4, 0x7FFFFFFF); });
        QTest::newRow("zero length") << changed([&](QByteArray &b) { b[records + 8] = 0; b[records + 9] = 0; });
        QTest::newRow("code letter") << changed([&](QByteArray &b) { b[records] = '1'; });
        QTest::newRow("code gap") << changed([&](QByteArray &b) { b[records + 20 + 1] = 0; b[records + 20 + 2] = 'k'; });
        QTest::newRow("out of order") << changed([&](QByteArray &b) { b[records] = 'z'; });
        QTest::newRow("not utf-8") << changed([&](QByteArray &b) { b[textStart] = char(0xFF); });
        QTest::newRow("cut character") << changed([&](QByteArray &b) { b[records + 8] = 1; });
        QByteArray wrongSum = good;
        wrongSum[20] = char(wrongSum[20] ^ 0x01);
        QTest::newRow("checksum") << wrongSum;
    }

    // Damage that only the checksum sees: a phrase's text that is still valid
    // UTF-8 (中国人民 -> 丬国人民). Refused; with the checksum made to fit it
    // would have been read.
    void checksumRefusesAFlippedText()
    {
        QByteArray flipped = written(sample());
        const qsizetype at = flipped.indexOf(QStringLiteral("中国人民").toUtf8());
        QVERIFY(at > 0);
        flipped[at + 2] = char(flipped[at + 2] ^ 0x01);
        QVERIFY(PhraseTable::fromBytes(flipped).isEmpty());
        const PhraseTable resealedTable = PhraseTable::fromBytes(resealed(flipped));
        QCOMPARE(resealedTable.codesOf(QStringLiteral("丬国人民")), QStringList{"klwn"});
    }
    void damagedFilesGiveAnEmptyTable()
    {
        QFETCH(QByteArray, bytes);
        const PhraseTable t = PhraseTable::fromBytes(bytes);
        QVERIFY(t.isEmpty());
        QVERIFY(t.lookupPrefix(u"k").isEmpty());
        QVERIFY(t.codesOf(QStringLiteral("中")).isEmpty());
        QVERIFY(t.text(0).isEmpty());
    }

    // Random damage anywhere: whatever is read must stay inside the file.
    void randomDamageNeverCrashes()
    {
        const QByteArray good = written(sample());
        QRandomGenerator random(11);
        for (int round = 0; round < 2000; ++round) {
            QByteArray b = good;
            for (int n = 0; n < 3; ++n)
                b[random.bounded(int(b.size()))] = char(random.bounded(256));
            // Half the rounds past the checksum, into the checks behind it.
            const PhraseTable t = PhraseTable::fromBytes(round % 2 ? resealed(b) : b);
            for (int i = 0; i < t.size(); ++i)
                QVERIFY(!t.text(i).isEmpty() && !t.code(i).isEmpty());
            t.lookupPrefix(u"kh");
        }
    }

    void missingFile()
    {
        QVERIFY(PhraseTable::load(QStringLiteral("/nonexistent/")).isEmpty());
    }

    // A pipe in the table's place would block the reader forever (and a device
    // such as /dev/urandom would be read without end): it counts as damaged.
    void pipeIsRefused()
    {
        QTemporaryDir dir;
        const QByteArray pipe = dir.filePath(QLatin1String(PhraseTable::fileName)).toLocal8Bit();
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
        QVERIFY(PhraseTable::load(dir.path() + u'/').isEmpty());
    }

    // The compiled table from the Debian dictionary.
    void compiledTable()
    {
        const PhraseTable t = PhraseTable::load(QStringLiteral(ZU_BUILD_DIR "/"));
        QVERIFY(t.size() > 100000);
        QCOMPARE(t.text(t.lookupCode(u"khlg").begin), QStringLiteral("中国"));
        QCOMPARE(t.text(t.lookupCode(u"trwu").begin), QStringLiteral("我们"));
        QCOMPARE(t.text(t.lookupPrefix(u"k").begin), QStringLiteral("中"));
        QVERIFY(t.codesOf(QStringLiteral("中国人民")).contains(QStringLiteral("klwn")));
        QCOMPARE(t.fullCode(QStringLiteral("天")), QStringLiteral("gdi"));
        QCOMPARE(t.commonCharacters().size(), 6764);
        QCOMPARE(t.commonCharacters().left(3), QStringLiteral("的一是"));
        for (int i = 0; i < t.size(); ++i)
            QVERIFY2(!t.code(i).startsWith(u'z'), qPrintable(t.text(i)));
    }
};

QTEST_GUILESS_MAIN(PhraseTableTest)
#include "test_phrasetable.moc"
