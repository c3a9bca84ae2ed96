// Reading a root string into marks: root pictures, key lines, where marking stops.
#include "analysis/RootMarks.h"

#include <QTest>

using namespace zu;

// One mark that MarkRoots should return, compared field by field with the result's cell, key and
// line.
struct ExpectedMark {
    int cell;
    QString key;
    QLine line;
};
// Registering the vector type lets marks_data use it as a column and marks take it back with
// QFETCH.
Q_DECLARE_METATYPE(std::vector<ExpectedMark>)

class RootMarksTest : public QObject {
    Q_OBJECT
private slots:
    // The rows give a cell as the key letter's place in a to y times ten plus its digit: g1 is
    // 6*10+1 = 61, and y9 is 24*10+9 = 249. Each line starts at y 4560 and at x 4380 for the first
    // mark, moving 1620 (108*15) right per mark, and its end depends only on the key: g ends at
    // (5340, 6150) in every row.
    void marks_data()
    {
        QTest::addColumn<QString>("rootString");
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::vector<ExpectedMark>>("expected");

        QTest::newRow("g1h2 with code gh")
            << "g1h2" << "gh"
            << std::vector<ExpectedMark>{{61, "g", QLine(4380, 4560, 5340, 6150)},
                                         {72, "h", QLine(4380 + 108 * 15, 4560, 6340, 6150)}};
        // The same four pairs give two marks under a two-letter code and four under a four-letter
        // one, so here the count follows the code's length.
        QTest::newRow("four pairs, two-letter code")
            << "a1b2c3d4" << "ab"
            << std::vector<ExpectedMark>{{1, "a", QLine(4380, 4560, 1340, 6150)},
                                         {12, "b", QLine(6000, 4560, 5840, 7200)}};
        QTest::newRow("four pairs, four-letter code")
            << "a1b2c3d4" << "abcd"
            << std::vector<ExpectedMark>{{1, "a", QLine(4380, 4560, 1340, 6150)},
                                         {12, "b", QLine(6000, 4560, 5840, 7200)},
                                         {23, "c", QLine(7620, 4560, 3840, 7200)},
                                         {34, "d", QLine(9240, 4560, 3340, 6150)}};
        // 丁 is not a letter, so reading ends there and the a2b after it yields nothing.
        QTest::newRow("one pair then the next entry")
            << QStringLiteral("a0丁1a2b") << "ab"
            << std::vector<ExpectedMark>{{0, "a", QLine(4380, 4560, 1340, 6150)}};
        // The leading digit is passed over; a2 and b3 become cells 2 and 13, and 戊 ends the
        // reading, so the three-letter code gets two marks.
        QTest::newRow("digit first is skipped")
            << QStringLiteral("1a2b3戊") << "abc"
            << std::vector<ExpectedMark>{{2, "a", QLine(4380, 4560, 1340, 6150)},
                                         {13, "b", QLine(6000, 4560, 5840, 7200)}};
        // A letter must be followed at once by a digit; a then b gives no mark at all, not even
        // for the later b1.
        QTest::newRow("letter then non-digit") << "ab1" << "a" << std::vector<ExpectedMark>{};
        // Only lower-case a to y name rows, so z or an upper-case letter stops the reading before
        // anything is marked.
        QTest::newRow("z ends it") << "z1a2" << "za" << std::vector<ExpectedMark>{};
        QTest::newRow("upper case ends it") << "A1a2" << "aa" << std::vector<ExpectedMark>{};
        // A trailing letter without its digit is dropped, while the complete pair before it still
        // counts.
        QTest::newRow("letter at the very end") << "a1b" << "ab"
            << std::vector<ExpectedMark>{{1, "a", QLine(4380, 4560, 1340, 6150)}};
        QTest::newRow("y9 is the last cell")
            << "y9" << "y" << std::vector<ExpectedMark>{{249, "y", QLine(4380, 4560, 5840, 5100)}};
        // A one-letter simple code names only its first root's key: every root,
        // up to four, is shown with the key that carries it.
        QTest::newRow("one-letter code, every root on its own key")
            << "l0g0y0" << "l"
            << std::vector<ExpectedMark>{{110, "l", QLine(4380, 4560, 9340, 6150)},
                                         {60, "g", QLine(6000, 4560, 5340, 6150)},
                                         {240, "y", QLine(7620, 4560, 5840, 5100)}};
        // With four pairs, a one-letter code gets all four marks, the same as the four-letter
        // code.
        QTest::newRow("one-letter code, four roots at most")
            << "a1b2c3d4" << "x"
            << std::vector<ExpectedMark>{{1, "a", QLine(4380, 4560, 1340, 6150)},
                                         {12, "b", QLine(6000, 4560, 5840, 7200)},
                                         {23, "c", QLine(7620, 4560, 3840, 7200)},
                                         {34, "d", QLine(9240, 4560, 3340, 6150)}};
        // A code whose letters are not the roots' keys (a code exception): the
        // lines still go to the keys of the roots.
        QTest::newRow("code letters other than the roots' keys")
            << "g1h2" << "gx"
            << std::vector<ExpectedMark>{{61, "g", QLine(4380, 4560, 5340, 6150)},
                                         {72, "h", QLine(4380 + 108 * 15, 4560, 6340, 6150)}};
        // A character with no code still gets its first root, its line aimed at
        // the root's key.
        QTest::newRow("empty code")
            << "k0h0" << "" << std::vector<ExpectedMark>{{100, "k", QLine(4380, 4560, 8340, 6150)}};
        QTest::newRow("empty root string") << "" << "abcd" << std::vector<ExpectedMark>{};
        // The pair a1 sits at code units 8 and 9, past the first eight, so nothing is marked.
        QTest::newRow("only the first 8 code units count")
            << "1234567a1" << "a" << std::vector<ExpectedMark>{};
    }
    void marks()
    {
        QFETCH(QString, rootString);
        QFETCH(QString, code);
        QFETCH(std::vector<ExpectedMark>, expected);
        const std::vector<RootMark> got = MarkRoots(rootString, code);
        // Sizes are compared first, so the loop indexes only elements both vectors have.
        QCOMPARE(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].cell, expected[i].cell);
            QCOMPARE(got[i].key, expected[i].key);
            QCOMPARE(got[i].line, expected[i].line);
        }
    }

    // RootString returns the text after the asked character; in these rows it stops after eight
    // code units or at the table's end, whichever comes first, and not at the next entry's
    // character.
    void rootStringFollowsTheCharacter_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("expected");
        QTest::newRow("middle entry") << QStringLiteral("甲g1h2乙a1b2c3d4丙a0") << "乙" << "a1b2c3d4";
        QTest::newRow("last entry, short") << QStringLiteral("甲g1h2乙a1") << "乙" << "a1";
        QTest::newRow("runs into the next entry") << QStringLiteral("甲g1h2乙a1") << "甲" << QStringLiteral("g1h2乙a1");
        // A character without an entry gets nothing, even when the table does
        // not start with an entry's character.
        QTest::newRow("absent") << QStringLiteral("a1甲g1") << "乙" << "";
        QTest::newRow("empty table") << "" << "甲" << "";
    }
    void rootStringFollowsTheCharacter()
    {
        QFETCH(QString, table);
        QFETCH(QString, c);
        QFETCH(QString, expected);
        QCOMPARE(RootString(table, c), expected);
    }

    void rootPictureIsCutFromItsCell()
    {
        // The sheet holds 10 columns and 25 rows of 18-pixel cells; each pixel's red is its column
        // and its green its row, so a cut picture shows which cell it came from.
        QImage sheet(180, 450, QImage::Format_RGB32);
        for (int y = 0; y < 450; ++y)
            for (int x = 0; x < 180; ++x)
                sheet.setPixel(x, y, qRgb(x / 18, y / 18, 0)); // column, row
        // Cell 61 is row 6, column 1, so its rectangle starts at x 18 and y 6*18 = 108.
        QCOMPARE(RootCellRect(61), QRect(18, 108, 18, 18));
        const QImage g1 = RootPicture(sheet, 61);
        QCOMPARE(g1.size(), QSize(18, 18));
        // Opposite corners both carry column 1 and row 6, so the cut is one whole cell with
        // nothing of its neighbours.
        QCOMPARE(g1.pixel(0, 0), qRgb(1, 6, 0));
        QCOMPARE(g1.pixel(17, 17), qRgb(1, 6, 0));
        // Cell 249 is row 24, column 9, the sheet's bottom-right cell.
        QCOMPARE(RootPicture(sheet, 249).pixel(5, 5), qRgb(9, 24, 0));
    }

    void keyLineColours()
    {
        QCOMPARE(KeyLineColour(0), qRgb(255, 0, 0));
        QCOMPARE(KeyLineColour(1), qRgb(0, 128, 0));
        QCOMPARE(KeyLineColour(2), qRgb(0, 0, 255));
        QCOMPARE(KeyLineColour(3), qRgb(255, 0, 255));
    }

    // The legend has one line per row and tab-separated names, and a cell is row times ten plus
    // column: cell 2 is 弋, cell 10 is 子. Blank fields, columns past a row's end, absent rows and
    // negative cells give an empty name.
    void rootName_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("a0") << 0 << "工";
        QTest::newRow("a2") << 2 << "弋";
        QTest::newRow("blank cell") << 1 << "";
        QTest::newRow("past the row") << 3 << "";
        QTest::newRow("b0") << 10 << "子";
        QTest::newRow("row not in the legend") << 30 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void rootName()
    {
        QFETCH(int, cell);
        QFETCH(QString, name);
        QCOMPARE(RootName("工\t\t弋\n子\t耳\n", cell), name);
    }
};

// No application object is created; these tests work only on strings and images.
QTEST_APPLESS_MAIN(RootMarksTest)
#include "tst_rootmarks.moc"
