// Practice texts cleaned out of fortune records: escape sequences, attribution
// lines and labels go, titles and authors are kept, technical notes are left out.
#include "sources/FortuneTexts.h"

#include <QtTest>

using namespace zu;
using namespace zu::datagen;

namespace {

// known() is the character test passed to the readers, and its range is inclusive. Full-width
// punctuation such as '，' (U+FF0C), box-drawing characters and ASCII all fall outside it and
// return false, so they never count as known characters.
bool known(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5;
}

// 60 known characters of prose, in three lines.
const QString kProse = QStringLiteral("天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往，\n"
                                      "秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜。\n"
                                      "金生丽水玉出昆冈剑号巨阙珠称夜光果珍李柰！");

} // namespace

class FortuneTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a text kind, the raw file content and the expected texts flattened as title,
    // author, body triples. An empty list means every record in the file is dropped.
    void records_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected"); // title, author, body of each text
        // The coloured title loses its 《》 brackets, and the author line loses its label. The body
        // keeps its inner line break but not its final newline.
        QTest::newRow("tang poem") << int(TextKind::TangPoem)
                                   << QStringLiteral("\x1b[32m《夜思》\x1b[m\n\x1b[33m作者：李白\x1b[m\n"
                                                     "床前明月光，疑是地上霜。\n举头望明月，低头思故乡。\n")
                                   << QStringList{"夜思", "李白", "床前明月光，疑是地上霜。\n举头望明月，低头思故乡。"};
        // The lone '%' line splits the file into two records. The full-width year range after the
        // author is removed. The indent before 其一 is trimmed, but the blank lines inside the body
        // stay.
        QTest::newRow("song poem with years, two records")
            << int(TextKind::SongLyric)
            << QStringLiteral("\x1b[32m题目:《塞上》\x1b[m\n\x1b[33m作者:柳开（９４６－９９９）\x1b[m\n"
                              "鸣骹直上一千尺，天静无风声更干。\n%\n\x1b[32m题目:《村行》\x1b[m\n"
                              "\x1b[33m作者:王禹偁\x1b[m\n\n       其一\n\n马穿山径菊初黄。\n")
            << QStringList{"塞上", "柳开", "鸣骹直上一千尺，天静无风声更干。", "村行", "王禹偁",
                           "其一\n\n马穿山径菊初黄。"};
        // The first line becomes the title and the "--" trailer becomes the author. The body must
        // equal kProse exactly, so the blank lines around it are trimmed.
        QTest::newRow("prose with a heading") << int(TextKind::Prose)
                                              << QStringLiteral("千字文\n\n") + kProse
                                                     + QStringLiteral("\n\n\x1b[33m    -- 周兴嗣\x1b[m\n")
                                              << QStringList{"千字文", "周兴嗣", kProse};
        // An attribution that names a work in 《》 and is followed by a chapter gives the title
        // "work·chapter" and an empty author. The nested escape sequences inside that line are
        // removed as well.
        QTest::newRow("prose titled by its work") << int(TextKind::Prose)
                                                  << kProse + QStringLiteral("\n\x1b[33m  -- \x1b[32m《千字文》"
                                                                             "\x1b[m第一章\x1b[m\n")
                                                  << QStringList{"千字文·第一章", "", kProse};
        // With no title, the expected title is the body's first ten characters, 天地玄黄宇宙洪荒日月,
        // followed by an ellipsis.
        QTest::newRow("prose without a title") << int(TextKind::Prose) << kProse + QStringLiteral("\n")
                                               << QStringList{"天地玄黄宇宙洪荒日月…", "", kProse};
        // Nearly everything here is ASCII or box-drawing, which known() rejects, and the expected
        // list is empty.
        QTest::newRow("technical note left out")
            << int(TextKind::Prose)
            << QStringLiteral("用 apt-get install reportbug 安装，再运行 reportbug --gui 报告问题。\n"
                              "    ┌────────┐\n    │ 文件 │\n    └────────┘\n-- Debian 参考手册\n")
            << QStringList{};
        // Only five known characters, against kProse's 60, and the record is expected to be
        // dropped.
        QTest::newRow("short saying left out") << int(TextKind::Prose)
                                               << QStringLiteral("学而时习之。\n\x1b[33m -- 《论语》\x1b[m\n")
                                               << QStringList{};
    }
    // Flattening the results into one list makes a single QCOMPARE check the record count, the
    // field order and the content together.
    void records()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const BundledText &t : fortuneTexts(file, TextKind(kind), known))
            got << t.title << t.author << t.body;
        QCOMPARE(got, expected);
    }

    // A missing folder must throw rather than yield an empty result.
    void missingFolderIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, readFortuneTexts(QStringLiteral("/nonexistent"), known));
    }
};

QTEST_GUILESS_MAIN(FortuneTextsTest)
#include "tst_fortunetexts.moc"
