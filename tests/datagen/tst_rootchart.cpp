// The root chart as data: its layout on the keys, and its stroke patterns and
// character roots against the packaged stroke orders and dictionary.
#include "decompose/RootChart.h"
#include "decompose/WubiCoding.h"
#include "sources/StrokeOrders.h"
#include "sources/WubiDictionary.h"

#include "DatagenInputs.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace zu::datagen;

// Each slot walks rootChart() on its own and reads no state left by another slot, so the slots may
// run in any order.
class TestRootChart : public QObject {
    Q_OBJECT

private slots:
    // Checks where every entry sits on the keys, then the lookups rootAt, findRoot and
    // singleStrokeRoot against known answers.
    void layout()
    {
        // Character k is the expected column-0 root of key 'a' + k, so the string must follow the
        // letters a to y in order.
        const QString mainRoots = QStringLiteral("工子又大月土王目水日口田山已火之金白木禾立女人纟言");
        // Holds the (key, column) cells seen so far, so a second entry in the same cell fails the
        // check two lines down.
        QSet<QPair<QChar, int>> cells;
        for (const RootChartEntry &e : rootChart()) {
            QVERIFY2(e.key >= 'a' && e.key <= 'y', qPrintable(e.root));
            QVERIFY2(e.column >= 0 && e.column <= 9, qPrintable(e.root));
            QVERIFY2(!cells.contains({e.key, e.column}), qPrintable(e.root));
            cells.insert({e.key, e.column});
            // An entry with no stroke patterns could never be matched, so every entry needs at
            // least one.
            QVERIFY(!e.strokes.isEmpty());
            // The first form's text must be the root itself; the later forms are its variants.
            QCOMPARE(e.root, e.forms.first().text);
        }
        // Each of the 25 keys a to y needs a column-0 entry that is a key name.
        for (int k = 0; k < 25; ++k) {
            const RootChartEntry *main = rootAt(QChar('a' + k), 0);
            QVERIFY(main);
            QCOMPARE(main->root, mainRoots.mid(k, 1));
            QVERIFY(main->keyName());
        }
        // z holds no roots, so column 0 of z gives null.
        QVERIFY(!rootAt('z', 0));
        QCOMPARE(findRoot(QStringLiteral("扌"))->key, QChar('r'));
        QCOMPARE(findRoot(QStringLiteral("艹"))->root, QStringLiteral("艹"));
        // A variant form finds the entry that owns it: 卄 gives the entry whose root is 艹.
        QCOMPARE(findRoot(QStringLiteral("卄"))->root, QStringLiteral("艹"));
        // A character that is no form of any root gives null.
        QVERIFY(!findRoot(QStringLiteral("国")));
        QCOMPARE(singleStrokeRoot('n')->root, QStringLiteral("乙"));
    }

    void patternSyntax()
    {
        // In n*t?>n:rs the part before * is pre and the part after it is post, ? marks the pattern
        // rare, >n sets last and :rs sets the letters; classes() joins pre and post into nt.
        const ParsedPattern p = parsePattern(QStringLiteral("n*t?>n:rs"));
        QCOMPARE(p.pre, QStringLiteral("n"));
        QCOMPARE(p.post, QStringLiteral("t"));
        QVERIFY(p.rare);
        QCOMPARE(p.last, QChar('n'));
        QCOMPARE(p.letters, QStringLiteral("rs"));
        QCOMPARE(p.classes(), QStringLiteral("nt"));
        // A bare class string leaves every optional part empty or false.
        const ParsedPattern q = parsePattern(QStringLiteral("ghg"));
        QVERIFY(q.post.isEmpty() && !q.rare && q.last.isNull() && q.letters.isEmpty() && !q.compoundOnly);
        // Without a *, the ? still marks the pattern rare, and > and : are still read after it.
        const ParsedPattern r = parsePattern(QStringLiteral("tn?>n:sr"));
        QVERIFY(r.rare);
        QCOMPARE(r.last, QChar('n'));
        QCOMPARE(r.letters, QStringLiteral("sr"));
        // A trailing & sets compoundOnly and is not counted among the classes.
        const ParsedPattern s = parsePattern(QStringLiteral("gggh&"));
        QVERIFY(s.compoundOnly && !s.rare);
        QCOMPARE(s.classes(), QStringLiteral("gggh"));
    }

    // Where the chart gives a form's stroke kinds and the form is a character
    // of cnchar-order, one of its patterns has the character's own kinds: a
    // typo there would turn the form away from every character.
    void strokeKindsMatchStrokeOrders()
    {
        const StrokeOrders orders =
            loadStrokeOrders(QStringLiteral(ZU_SOURCE_DIR "/tools/datagen/npm/node_modules/cnchar-order/cnchar.order.min.js"));
        int checked = 0;
        for (const RootChartEntry &e : rootChart())
            for (const RootForm &f : e.forms) {
                // This is empty when cnchar-order does not have the form as a character.
                const QString own = orders.letters.value(f.text);
                QStringList given;
                for (const QString &p : f.patterns) {
                    const ParsedPattern parsed = parsePattern(p);
                    // Only patterns with as many letters as the character has strokes are
                    // compared. For example, a 3-letter pattern on a 4-stroke character is left
                    // out.
                    if (!parsed.letters.isEmpty() && parsed.letters.size() == own.size())
                        given << parsed.letters;
                }
                // The form is skipped if cnchar-order lacks it or if none of its patterns has
                // letters of the right length.
                if (own.isEmpty() || given.isEmpty())
                    continue;
                ++checked;
                QVERIFY2(given.contains(own), qPrintable(f.text + " " + own + " " + given.join('/')));
            }
        // At least 8 forms must be checked, so an empty or unread stroke-order file cannot let the
        // test pass with nothing compared.
        QVERIFY(checked >= 8);
    }

    // A form that is a character of cnchar-order with as many strokes as its
    // pattern has one pattern with the character's own stroke classes.
    void patternsMatchStrokeOrders()
    {
        const StrokeOrders orders =
            loadStrokeOrders(QStringLiteral(ZU_SOURCE_DIR "/tools/datagen/npm/node_modules/cnchar-order/cnchar.order.min.js"));
        int checked = 0;
        for (const RootChartEntry &e : rootChart())
            for (const RootForm &f : e.forms) {
                const QString own = classTextToLetters(orders.classes(f.text));
                QStringList mine;
                for (const QString &p : f.patterns)
                    mine << parsePattern(p).classes();
                // The first pattern's class count decides the comparison, so a form whose
                // character has a different stroke count is skipped.
                if (own.isEmpty() || own.size() != mine.first().size())
                    continue;
                ++checked;
                QVERIFY2(mine.contains(own), qPrintable(f.text + " " + own + " " + mine.join('/')));
            }
        // More than 80 forms must be compared, so the test cannot pass on a handful of matches.
        QVERIFY(checked > 80);
    }

    // Key names are coded as their key four times; the chart's character roots
    // by the character-root rule, in the dictionary.
    void codesOfRootsAgreeWithDictionary()
    {
        const Inputs in;
        // The test is skipped, not failed, on a machine without the dictionary file.
        if (!QFile::exists(in.wubiDictionary))
            QSKIP("the Wubi dictionary (rime-data-wubi) is not installed");
        const WubiDictionary dict = loadWubiDictionary(in.wubiDictionary);
        int checked = 0;
        for (const RootChartEntry &e : rootChart()) {
            const QString full = dict.fullCode(e.root);
            // For a key name, the dictionary code must equal keyNameCode(key), and the rest of the
            // loop does not apply.
            if (e.keyName()) {
                QCOMPARE(full, keyNameCode(e.key));
                continue;
            }
            // Entries that are neither key names nor character roots have no coding rule here.
            if (!e.characterRoot)
                continue;
            QStringList codes;
            for (const QString &pattern : e.forms.first().patterns) {
                const ParsedPattern p = parsePattern(pattern);
                QString classes = p.classes();
                // With more than two classes, the last class is replaced by the pattern's last.
                // For example, classes gggh with >n become gggn; with two or fewer classes, last
                // is ignored.
                if (!p.last.isNull() && classes.size() > 2)
                    classes.back() = p.last;
                // Each pattern gives one candidate code, and the dictionary's full code must be
                // among them.
                codes << characterRootCode(e.key, classes);
            }
            QVERIFY2(codes.contains(full), qPrintable(e.root + " " + full + " " + codes.join('/')));
            ++checked;
        }
        // More than 40 character roots must have been checked.
        QVERIFY(checked > 40);
    }
};

// Creates a non-GUI application object; nothing in this file paints.
QTEST_GUILESS_MAIN(TestRootChart)
#include "tst_rootchart.moc"
