// The text chooser's list: kinds in order, shortest first, the common
// characters in blocks of 500, stable ids, and the kept sitting's file.
#include "typing/KeptTypeAlong.h"
#include "typing/TextCatalogue.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zu;

namespace {

// The characters counted as known. An entry's length counts only known characters and marks.
const QString kKnown = QStringLiteral("春眠不觉晓处闻啼鸟床前明月光疑是地上霜大江东去浪淘尽千古风流人物");

// Builds a catalogue of one prose text and two Tang poems. The common characters are also made
// known, so they count towards lengths.
TextCatalogue catalogue(const QString &common)
{
    // Ids carry a text's index in this list, not its place within its kind: the poem at index 2 is
    // "tang/2", even though it sorts first among the poems.
    std::vector<BundledText> texts = {
        {TextKind::Prose, QStringLiteral("赤壁"), QStringLiteral("苏轼"), QStringLiteral("大江东去，浪淘尽。")},
        {TextKind::TangPoem, QStringLiteral("春晓"), QStringLiteral("孟浩然"),
         QStringLiteral("春眠不觉晓，处处闻啼鸟。\n夜来风雨声，花落知多少。")},
        {TextKind::TangPoem, QStringLiteral("夜思"), QStringLiteral("李白"), QStringLiteral("床前明月光。")},
    };
    return TextCatalogue(std::move(texts), common, KnownCharacters(kKnown + common));
}

} // namespace

class TextCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void kindsAndOrder()
    {
        const TextCatalogue c = catalogue(QString(1200, QChar(u'的')));
        // The kinds come in a fixed order, poems first. They do not follow the order of the
        // bundled list, where the prose comes first.
        QCOMPARE(c.kinds(), (QStringList{"唐诗", "文选", "常用字"}));
        const QList<CatalogueEntry> tang = c.entries(QStringLiteral("唐诗"));
        QCOMPARE(tang.size(), 2);
        QCOMPARE(tang[0].title, QStringLiteral("夜思")); // shorter first
        // Five known characters plus one mark.
        QCOMPARE(tang[0].length, 6);                      // 床前明月光。
        QCOMPARE(tang[1].id, QStringLiteral("tang/1"));
        // The first line gives 12: ten known characters and two marks. The second adds 风 and its
        // two marks. The line break is not counted, so 12 + 1 + 2 = 15.
        QCOMPARE(tang[1].length, 15); // of 夜来风雨声花落知多少 only 风 is known here; the marks count
        QCOMPARE(c.text(QStringLiteral("prose/0")), QStringLiteral("大江东去，浪淘尽。"));
        // An index past the list and an id of no known form both give an empty text.
        QVERIFY(c.text(QStringLiteral("tang/7")).isEmpty());
        QVERIFY(c.text(QStringLiteral("nonsense")).isEmpty());
    }

    // 1,200 common characters: 前 500, 中 500, 后 200.
    void commonBlocks()
    {
        // 1600 distinct characters from U+4E00 on. Only three blocks of 500 are made, the third
        // covering 1000 to 1499, so the last 100 fall in no block.
        QString common;
        for (int i = 0; i < 1600; ++i)
            common += QChar(0x4E00 + i);
        const TextCatalogue c = catalogue(common);
        const QList<CatalogueEntry> blocks = c.entries(QStringLiteral("常用字"));
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks[0].title, QStringLiteral("前 500 字"));
        QCOMPARE(blocks[2].title, QStringLiteral("后 500 字"));
        QCOMPARE(c.text(blocks[1].id), common.mid(500, 500));
        QCOMPARE(c.text(blocks[2].id), common.mid(1000, 500));
        // 700 characters give a full first block and a second of the 200 left over.
        const TextCatalogue few = catalogue(common.left(700));
        QCOMPARE(few.entries(QStringLiteral("常用字")).size(), 2);
        QCOMPARE(few.text(QStringLiteral("common/1")).size(), 200);
    }

    void randomPicksABundledText()
    {
        const TextCatalogue c = catalogue(QString(600, QChar(u'的')));
        QSet<QString> seen;
        // Forty seeds are enough to reach each bundled text, and the common blocks are never
        // picked.
        for (quint32 seed = 0; seed < 40; ++seed)
            seen << c.randomId(seed);
        QCOMPARE(seen, (QSet<QString>{"prose/0", "tang/1", "tang/2"}));
        // An empty catalogue gives an empty id instead of failing.
        QVERIFY(TextCatalogue({}, QString(), KnownCharacters(QString())).randomId(1).isEmpty());
    }

    void keptSittingRoundTrip()
    {
        TypeAlong t(QStringLiteral("床前明月光，疑是地上霜。"));
        t.countKey(0);
        // 名 where 明 is due leaves one wrong place, with 4000 ms counted.
        t.commit(QStringLiteral("床前名"), 4000);
        KeptTypeAlong k{t.state(4000), QStringLiteral("tang/2"), QStringLiteral("夜思"), QStringLiteral("tang/2"), 7,
                        QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC)};
        QTemporaryDir dir;
        // The folder "sub" does not exist yet, so the save must create it for the check to pass.
        const QString path = dir.filePath(QStringLiteral("sub/typealong.json"));
        // With true, the text is also written to a .txt file with the same base name as the .json
        // file.
        QVERIFY(SaveKeptTypeAlong(path, k, true));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("sub/typealong.txt"))));
        const std::optional<KeptTypeAlong> back = LoadKeptTypeAlong(path);
        QVERIFY(back);
        QCOMPARE(back->sitting.typed, QStringLiteral("床前名"));
        QCOMPARE(back->sitting.marks, k.sitting.marks);
        QCOMPARE(back->sitting.elapsedMs, 4000);
        QCOMPARE(back->title, k.title);
        QCOMPARE(back->sittingId, 7);
        QCOMPARE(back->start, k.start);

        // Later saves leave the text as it is; a text changed behind the
        // state's back makes the state unusable.
        t.commit(QStringLiteral("月"), 5000);
        k.sitting = t.state(5000);
        // With false, only the state file changes. The typed text read back is the full "床前名月".
        QVERIFY(SaveKeptTypeAlong(path, k, false));
        QCOMPARE(LoadKeptTypeAlong(path)->sitting.typed, QStringLiteral("床前名月"));
        QFile text(KeptTextPath(path));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // Replaces one character of the kept text. Loading then finds the state no longer fits its
        // text and gives nothing.
        text.write(QStringLiteral("床前明月光，疑是天上霜。").toUtf8());
        text.close();
        QVERIFY(!LoadKeptTypeAlong(path));
    }

    void keptSittingDamaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        TypeAlong t(QStringLiteral("中国"));
        t.commit(QStringLiteral("中"), 0);
        // Each row below changes one field of these bytes by text replacement. This relies on the
        // encoder writing keys and values with no spaces, as in "version":1.
        const QByteArray good = EncodeKeptTypeAlong({t.state(0), {}, {}, {}, 0, {}});
        // The unchanged bytes decode, so each row's failure comes from its one change alone.
        QVERIFY(DecodeKeptTypeAlong(good, QStringLiteral("中国")));
        QTest::newRow("not json") << QByteArray("{\"version\":1,");
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("newer version") << QByteArray(good).replace("\"version\":1", "\"version\":2");
        QTest::newRow("typed past the text") << QByteArray(good).replace("\"typed\":\"中\"", "\"typed\":\"中国人\"");
        // The stored length must equal the text's 2 characters.
        QTest::newRow("length not the text's") << QByteArray(good).replace("\"textLength\":2", "\"textLength\":3");
        // One mark per text character: three marks for a text of two are refused.
        QTest::newRow("marks past the text") << QByteArray(good).replace("\"marks\":\"r\"", "\"marks\":\"r--\"");
        QTest::newRow("fractional count") << QByteArray(good).replace("\"keys\":0", "\"keys\":0.5");
        QTest::newRow("negative count") << QByteArray(good).replace("\"keys\":0", "\"keys\":-3");
        QTest::newRow("field missing") << QByteArray(good).replace("\"marks\"", "\"markz\"");
        // The good bytes hold an empty start. A value that is not a readable date is refused.
        QTest::newRow("bad start") << QByteArray(good).replace("\"start\":\"\"", "\"start\":\"yesterday\"");
    }
    void keptSittingDamaged()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!DecodeKeptTypeAlong(bytes, QStringLiteral("中国")));
    }
};

QTEST_GUILESS_MAIN(TextCatalogueTest)
#include "tst_textcatalogue.moc"
