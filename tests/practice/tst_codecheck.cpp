// Which typed codes count in the character drill, what the answer line says,
// and how keys build an answer.
#include "practice/CodeCheck.h"
#include "practice/DrillItems.h"

#include <QtTest>

using namespace zu::practice;

class CodeCheckTest : public QObject {
    Q_OBJECT

private slots:
    void acceptance_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QStringList>("codes"); // shortest first
        QTest::addColumn<QString>("keys");      // typed letters; ' ' is Space
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("shorter");
        const QStringList tian{"gd", "gdi"};
        const QStringList guo{"l", "lg", "lgyi"};
        // "shorter" is the shortest code when a right answer used a longer one. It stays empty for
        // a wrong answer or when the typed code was already the shortest.
        QTest::newRow("full code, shorter exists") << "天" << tian << "gdi " << true << "gd";
        QTest::newRow("simple code with Space") << "天" << tian << "gd " << true << "";
        // A fourth letter submits on its own, without any trailing Space.
        QTest::newRow("four letters submit themselves") << "国" << guo << "lgyi" << true << "l";
        QTest::newRow("one-letter simple code") << "国" << guo << "l " << true << "";
        QTest::newRow("two-letter simple code") << "国" << guo << "lg " << true << "l";
        QTest::newRow("wrong letters") << "天" << tian << "gdk " << false << "";
        QTest::newRow("too short") << "天" << tian << "g " << false << "";
        QTest::newRow("wrong four letters") << "国" << guo << "lgyy" << false << "";
        // Backspace removes the k, so "gdi" is what gets checked.
        QTest::newRow("corrected with Backspace") << "天" << tian << "gk\bdi " << true << "gd";
    }
    void acceptance()
    {
        QFETCH(QString, character);
        QFETCH(QStringList, codes);
        QFETCH(QString, keys);
        QFETCH(bool, right);
        QFETCH(QString, shorter);
        CodeEntry entry;
        CodeEntry::Result last = CodeEntry::Result::Ignored;
        for (const QChar k : keys) {
            // Submitted must come last, so the loop fails if any key follows a submit.
            QCOMPARE(last == CodeEntry::Result::Submitted, false); // nothing typed after a submit
            // Letters map to Qt::Key_A plus their offset because Qt's key codes for A to Z run
            // consecutively; Backspace is sent with empty text.
            const int qtKey = k == u' ' ? Qt::Key_Space : k == u'\b' ? Qt::Key_Backspace : Qt::Key_A + (k.unicode() - u'a');
            last = entry.key(qtKey, k == u'\b' ? QString() : QString(k));
        }
        QCOMPARE(last, CodeEntry::Result::Submitted);
        const CodeVerdict v = CheckCode(character, entry.typed(), codes);
        QCOMPARE(v.right, right);
        QCOMPARE(v.shorter, shorter);
        // Every code appears in the answer line, in list order.
        QVERIFY(v.answerLine.contains(codes.join(' '))); // all codes, shortest first
        // The hint naming the shorter code appears only when such a code exists.
        QCOMPARE(v.answerLine.contains("可简打 " + shorter), !shorter.isEmpty());
    }

    void entryKeys()
    {
        CodeEntry e;
        // An empty entry ignores both Space and Backspace.
        QCOMPARE(e.key(Qt::Key_Space, " "), CodeEntry::Result::Ignored); // nothing to submit
        QCOMPARE(e.key(Qt::Key_Backspace, ""), CodeEntry::Result::Ignored);
        QCOMPARE(e.key(Qt::Key_G, "G"), CodeEntry::Result::Edited);       // upper case taken as lower
        QCOMPARE(e.typed(), QString("g"));
        // A digit is ignored and leaves "g" as the typed text.
        QCOMPARE(e.key(Qt::Key_1, "1"), CodeEntry::Result::Ignored);
        // Escape clears a half-typed code first, as an input method does; a
        // second Escape skips.
        QCOMPARE(e.key(Qt::Key_Escape, ""), CodeEntry::Result::Edited);
        QVERIFY(e.typed().isEmpty());
        QCOMPARE(e.key(Qt::Key_Escape, ""), CodeEntry::Result::Skipped);
        // Neither the ignored Backspace nor the clearing by Escape counts as a backspace.
        QCOMPARE(e.backspaces(), 0);
        e.clear();
        QVERIFY(e.typed().isEmpty());
    }

    void ownList()
    {
        const zu::CharLists lists(QStringLiteral("中国天\r\n"), QStringLiteral("国中天\r\n"));
        // Whitespace separates characters without counting as left out, and the repeated 中 is kept
        // once, in order of first appearance.
        const OwnList own = ParseOwnList(QStringLiteral("天 中，中\nabc国😀"), lists);
        QCOMPARE(own.chars, QStringList({"天", "中", "国"}));
        QCOMPARE(own.leftOut, 5); // ， a b c 😀 (one character, two code units)

        // Characters beyond the lists are kept when the extension codes them.
        zu::ExtensionCharacter luo;
        luo.codePoint = U'啰';
        luo.record.code1 = QStringLiteral("klqy");
        const std::optional<zu::ExtensionBytes> bytes = zu::writeExtension({luo});
        QVERIFY(bytes);
        // The entry carries no picture, so its index parses against a picture store of length 0.
        const std::optional<zu::ExtensionTable> extension = zu::ExtensionTable::parse(bytes->index, 0);
        QVERIFY(extension);
        const OwnList wider = ParseOwnList(QStringLiteral("啰天犇啰"), lists, *extension);
        // The second 啰 is dropped like any repeat.
        QCOMPARE(wider.chars, QStringList({"啰", "天"}));
        QCOMPARE(wider.leftOut, 1); // 犇: not in this extension
    }

    void rootItemsMainRootsFirst()
    {
        const QList<RootCell> cells = {{'g', 0}, {'g', 1}, {'f', 0}, {'f', 3}, {'h', 0}, {'x', 0}};
        // With 1 as the second argument, h0 and x0 are left out; with 0 all six stay. Either way
        // the index-0 roots come first in cell order, then the rest in cell order.
        QCOMPARE(RootDrillItems(cells, 1), QStringList({"g0", "f0", "g1", "f3"}));
        QCOMPARE(RootDrillItems(cells, 0), QStringList({"g0", "f0", "h0", "x0", "g1", "f3"}));
        QCOMPARE(KeyZone('q'), 3);
        QCOMPARE(KeyZone('z'), 0);
    }
};

// The checks need Qt's core only, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(CodeCheckTest)
#include "tst_codecheck.moc"
