// The root table's two files: written with the data-file writers, read back with
// the program's readers and assembled by the program's own assembly, they must
// give exactly the table that went in.
#include "glyphs/RootTableFiles.h"

#include "data/DataFiles.h"
#include "data/Gbk.h"
#include "data/RootTable.h"

#include <QBuffer>
#include <QTest>

#include <stdexcept>

using namespace zu;
using namespace zu::datagen;

namespace {

RootUse root(const char *text, char16_t key, int column)
{
    RootUse r;
    r.root = QString::fromUtf8(text);
    r.key = QChar(key);
    r.column = column;
    return r;
}

// Character i of GB 2312's Chinese rows (6,763 of them), and 镕 after them.
QString gb2312Char(int i)
{
    static const QStringList chars = [] {
        QStringList out;
        for (int hi = 0xB0; hi <= 0xF7; ++hi)
            for (int lo = 0xA1; lo <= 0xFE; ++lo)
                if (hi != 0xD7 || lo < 0xFA) {
                    const char bytes[2] = {char(hi), char(lo)};
                    out << gbk::decode(QByteArray(bytes, 2));
                }
        out << QStringLiteral("镕");
        return out;
    }();
    return chars.at(i);
}

// A table of n entries (n at most 6,764), each with 1 to 4 pairs.
QString syntheticTable(int n)
{
    QString table;
    for (int i = 0; i < n; ++i) {
        table += gb2312Char(i);
        for (int k = 0; k <= i % 4; ++k)
            table += QChar(char16_t(u'a' + (i + k) % 25)) + QString::number((i * 7 + k) % 10);
    }
    return table;
}

// Writes the files to memory, reads them back as start-up does, assembles.
QString readBackAndAssemble(const RootFiles &files, QByteArray *rootBytesRead = nullptr)
{
    QByteArray piecesBytes;
    {
        QBuffer out(&piecesBytes);
        out.open(QIODevice::WriteOnly);
        if (!writeTextPieces(out, files.textPieces))
            return QStringLiteral("<pieces not writable>");
    }
    QBuffer piecesIn(&piecesBytes);
    piecesIn.open(QIODevice::ReadOnly);
    TextPieces pieces;
    if (!readTextPieces(piecesIn, pieces))
        return QStringLiteral("<pieces not readable>");

    QByteArray zg = files.rootBytes;
    QBuffer zgIn(&zg);
    zgIn.open(QIODevice::ReadOnly);
    QByteArray rootBytes;
    if (!readRootBytes(zgIn, rootBytes))
        return QStringLiteral("<zgdata short>");
    if (rootBytesRead)
        *rootBytesRead = rootBytes;
    return assembleRootTable(rootBytes, pieces);
}

} // namespace

class TestRootTableFiles : public QObject {
    Q_OBJECT
private slots:
    void entryListsCodedRootsInCodeOrder()
    {
        Decomposition d;
        d.roots = {root("囗", u'l', 0), root("王", u'g', 0), root("丶", u'y', 0)};
        d.coded = {0, 1, 2};
        QCOMPARE(rootTableEntry(QStringLiteral("国"), d), QStringLiteral("国l0g0y0"));

        // Six roots: first, second, third and last are coded; the others are not listed.
        Decomposition six;
        six.roots = {root("彐", u'v', 1), root("厶", u'c', 2), root("匚", u'a', 3), root("儿", u'q', 4),
                     root("日", u'j', 0), root("一", u'g', 5)};
        six.coded = {0, 1, 2, 5};
        QCOMPARE(rootTableEntry(QStringLiteral("暨"), six), QStringLiteral("暨v1c2a3g5"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("exactly zgdata's share") << QStringLiteral("国l0g0");
        QTest::newRow("one entry more") << QStringLiteral("国l0g0y0中k0h0");
        QTest::newRow("odd length") << syntheticTable(3) + QStringLiteral("王");
        QTest::newRow("full size") << syntheticTable(6764);
    }

    void roundTrip()
    {
        QFETCH(QString, table);
        const RootFiles files = splitRootTable(table);
        QCOMPARE(files.rootBytes.size(), kRootBytesSize);
        QCOMPARE(readBackAndAssemble(files), table);
    }

    // What a control that keeps its text in GBK and ends it at a NUL would see:
    // the whole root source is GBK text without a NUL, so it passes unchanged.
    void rootSourceSurvivesAnAnsiPass()
    {
        const QString table = syntheticTable(6764);
        const RootFiles files = splitRootTable(table);
        QByteArray rootBytes;
        QCOMPARE(readBackAndAssemble(files, &rootBytes), table);
        const QString source = assembleRootSource(rootBytes, files.textPieces);
        QCOMPARE(source.size(), qsizetype(kRootBytesSize / 2) + files.textPieces.piece3().size()
                                    + files.textPieces.piece4().size());
        QVERIFY(!source.contains(QChar(0)));
        QVERIFY(gbk::encodable(source));
        QCOMPARE(gbk::decode(gbk::encode(source)), source);
    }

    void piecesStayUnderTheCountedStringLimit()
    {
        const RootFiles files = splitRootTable(syntheticTable(6764));
        for (const QString &piece : files.textPieces.piece)
            QVERIFY(gbk::encode(piece).size() < 65535);
        QVERIFY(!files.textPieces.piece3().isEmpty());
        QVERIFY(!files.textPieces.piece4().isEmpty());
    }

    void everyEntryIsFoundWithItsPairs()
    {
        const QString table = syntheticTable(6764);
        const QString assembled = readBackAndAssemble(splitRootTable(table));
        for (int i = 0; i < 6764; i += 19) {
            const QString ch = gb2312Char(i);
            const qsizetype at = assembled.indexOf(ch);
            QVERIFY(at >= 0);
            QCOMPARE(assembled.mid(at, 1 + 2 * (i % 4 + 1)), table.mid(table.indexOf(ch), 1 + 2 * (i % 4 + 1)));
        }
    }

    void refusesWhatTheFilesCannotHold_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("shorter than zgdata's share") << QStringLiteral("国l0");
        QTest::newRow("too long for two pieces") << QString(140000, QChar(u'a'));
        QTest::newRow("not GBK") << QStringLiteral("국l0g0y0");
        QTest::newRow("NUL") << QStringLiteral("国l0g0") + QChar(0) + QStringLiteral("y0");
    }

    void refusesWhatTheFilesCannotHold()
    {
        QFETCH(QString, table);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, splitRootTable(table));
    }
};

QTEST_APPLESS_MAIN(TestRootTableFiles)
#include "tst_roottablefiles.moc"
