// The explanation of a miss over the compiled data: each root with the key
// that carries it, also for the one-letter simple codes whose single code
// letter is not every root's key; the identification code and its reason;
// the shortest code beside the full one; the wrong letter found.
#include "data/StringTables.h"
#include "practice/DrillItems.h"
#include "practice/MissExplanation.h"
#include "practice/SplitDrill.h"

#include <QFile>
#include <QtTest>

using namespace zu;
using namespace zu::practice;

class MissExplanationTest : public QObject {
    Q_OBJECT

    ProgramData m_data;
    QString m_legend;

    // The names on a key's row of the root sheet.
    QStringList namesOnKey(QChar key) const
    {
        return m_legend.split(u'\n').value(key.unicode() - u'a').split(u'\t');
    }

private slots:
    void initTestCase()
    {
        m_data = ProgramData::load(StringTables::fromDirectory(ZU_BUILD_DIR "/strings"), ZU_BUILD_DIR "/");
        QFile legend(ZU_BUILD_DIR "/pictures/rootnames.txt");
        QVERIFY(legend.open(QIODevice::ReadOnly));
        m_legend = QString::fromUtf8(legend.readAll());
    }

    // 有 (e) and 我 (q): every root joined to its own key, not to the one letter.
    void oneLetterCodesJoinEachRootToItsKey_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("codes");
        QTest::newRow("有") << "有" << "有 = 𠂇 D + 月 E + 识别码 F（末笔 一(1) × 上下型(2)）" << "全码 def · 一级简码 e";
        QTest::newRow("我") << "我" << "我 = 丿 T + 扌 R + 乙 N + 丿 T" << "全码 trnt · 一级简码 q";
        QTest::newRow("key name") << "金" << "金 = 金 Q" << "全码 qqqq";
    }
    void oneLetterCodesJoinEachRootToItsKey()
    {
        QFETCH(QString, character);
        QFETCH(QString, split);
        QFETCH(QString, codes);
        const MissExplanation m = ExplainMiss(m_data, m_legend, character, QString());
        QCOMPARE(m.splitLine(), split);
        QCOMPARE(m.codeLine(), codes);
    }

    // Over all 25 one-letter simple codes: each root lies on the key it is
    // joined to, by the root sheet's own rows.
    void everyRootOnItsOwnKey()
    {
        const QStringList chars = CharacterLevels(m_data, {}).value(1).chars;
        QCOMPARE(chars.size(), 25);
        int joinedElsewhere = 0; // roots whose key is not the one-letter code
        for (const QString &c : chars) {
            const MissExplanation m = ExplainMiss(m_data, m_legend, c, QStringLiteral("zz"));
            QVERIFY2(!m.roots.isEmpty(), qPrintable(c));
            for (const RootOnKey &r : m.roots) {
                QVERIFY2(namesOnKey(r.key).contains(r.name), qPrintable(c + r.name + r.key));
                joinedElsewhere += r.key != m.shortestCode.front();
            }
            QCOMPARE(m.shortestKind, QString("一级简码"));
        }
        QVERIFY(joinedElsewhere > 25);
    }

    // The split drill over 有: 𠂇 on D, 月 on E, then the identification code
    // F; a wrong key is counted and the step waits for the right one.
    void splitStepsOneKeyAtATime()
    {
        const QList<SplitStep> steps = SplitSteps(ExplainMiss(m_data, m_legend, "有", QString()));
        QStringList shown;
        for (const SplitStep &s : steps)
            shown << s.name + s.key;
        QCOMPARE(shown, (QStringList{"𠂇d", "月e", "识别码f"}));
        QVERIFY(steps.last().identification);
        SplitEntry entry(steps);
        const struct { QChar key; SplitEntry::Result result; int done; } keys[] = {
            {u'e', SplitEntry::Result::Wrong, 0}, {u'D', SplitEntry::Result::Right, 1},
            {u'e', SplitEntry::Result::Right, 2}, {u'g', SplitEntry::Result::Wrong, 2},
            {u'f', SplitEntry::Result::Done, 3},  {u'f', SplitEntry::Result::Ignored, 3}};
        for (const auto &k : keys) {
            QCOMPARE(entry.key(k.key), k.result);
            QCOMPARE(entry.done(), k.done);
        }
        QCOMPARE(entry.mistakes(), 2);
        QVERIFY(entry.finished());
        // A key-name character: one root, no identification code.
        QCOMPARE(SplitSteps(ExplainMiss(m_data, m_legend, "金", QString())).size(), 1);
    }

    void wrongLetterAndReasons()
    {
        QCOMPARE(ExplainMiss(m_data, m_legend, "有", "dff").wrongAt, 1);
        QCOMPARE(ExplainMiss(m_data, m_legend, "有", "de").wrongAt, -1); // right so far, too short
        QCOMPARE(ExplainMiss(m_data, m_legend, "有", "w").wrongAt, 0);   // against the one-letter code
        QCOMPARE(IdentificationReason(u'd'), QString("末笔 一(1) × 杂合型(3)"));
        QCOMPARE(IdentificationReason(u'k'), QString("末笔 丨(2) × 杂合型(3)"));
        QCOMPARE(IdentificationReason(u'y'), QString("末笔 丶(4) × 左右型(1)"));
        QVERIFY(IdentificationReason(u's').isEmpty()); // not an identification key
        QVERIFY(IdentificationReason(u'z').isEmpty());
    }
};

QTEST_MAIN(MissExplanationTest)
#include "tst_missexplanation.moc"
