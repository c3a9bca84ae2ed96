// The consistency check on a small constructed table: where a component's
// strokes are found in a character, and which character's split of a shared
// component is reported against the majority.
#include "decompose/ConsistencyCheck.h"

#include <QTest>

using namespace zu::datagen;

namespace {

// Stroke-kind letters (j 一, f 丨, s 丿, k 丶, other letters 乙) for the
// constructed characters: 甫 is 一丨乙一一丨丶, 口 丨乙一, 扌 一丨一.
StrokeOrders fixtureOrders()
{
    StrokeOrders o;
    o.letters = {
        {"甫", "jfcjjfk"},   {"扌", "jgi"},        {"口", "fcj"},      {"钅", "sjje"},
        {"捕", "jgijfcjjfk"}, {"哺", "fcjjfcjjfk"}, {"铺", "sjjejfcjjfk"},
        {"囗", "fcj"},       {"玉", "jjfjk"},      {"国", "fcjjfjkj"}, // 囗's closing 一 comes last
        {"兆", "skisbs"},    {"辶", "kbl"},        {"逃", "skisbskbl"}, // 辶 is written after 兆
        {"木", "jfsk"},      {"束", "jfcjfsk"},                       // 木 drawn through 口
    };
    return o;
}

const char *kFixtureTable = "捕:a(扌,甫)\n哺:a(口,甫)\n铺:a(钅,甫)\n甫:wtr(41053,丶)\n41053:d/m(十,用)\n"
                            "国:s(囗,玉)\n逃:sbl(辶,兆)\n束:w(木,口)\n林:ra(木)\n林:a(十,十)\n";

RootUse root(const char *text, QList<int> strokes)
{
    RootUse r;
    r.root = QString::fromUtf8(text);
    r.strokes = strokes;
    return r;
}

Decomposition split(QList<RootUse> roots)
{
    Decomposition d;
    d.roots = roots;
    return d;
}

} // namespace

class TestConsistencyCheck : public QObject {
    Q_OBJECT
private slots:
    void parsesTheTable()
    {
        const ComponentTable t = parseComponentTable(QString::fromUtf8(kFixtureTable));
        QCOMPARE(t.value("捕").parts, (QStringList{"扌", "甫"}));
        QCOMPARE(t.value("国").type, QStringLiteral("s"));
        // Two copies of one part; a name listed twice keeps its first line.
        QCOMPARE(t.value("林").parts, (QStringList{"木", "木"}));
    }

    void placesComponents_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QList<int>>("strokes"); // empty: not placed
        QTest::newRow("side by side") << "捕" << "甫" << QList<int>{3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("frame closed last") << "国" << "囗" << QList<int>{0, 1, 7};
        QTest::newRow("held part") << "国" << "玉" << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("written before its frame") << "逃" << "兆" << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("interlocked parts are not shapes") << "束" << "木" << QList<int>{};
    }

    void placesComponents()
    {
        QFETCH(QString, ch);
        QFETCH(QString, component);
        QFETCH(QList<int>, strokes);
        const ComponentTable t = parseComponentTable(QString::fromUtf8(kFixtureTable));
        QList<int> found;
        for (const ComponentPlace &p : placeComponents(ch, t, fixtureOrders()))
            if (p.component == component)
                found = p.strokes;
        QCOMPARE(found, strokes);
    }

    // 甫 split two ways: 一 月 丨 丶 in two characters, 一 用 丶 in one. The one
    // is reported against the two.
    void reportsTheMinoritySplit()
    {
        const ComponentTable t = parseComponentTable(QString::fromUtf8(kFixtureTable));
        const QHash<QString, Decomposition> d = {
            {"捕", split({root("扌", {0, 1, 2}), root("一", {3}), root("月", {4, 5, 6, 7}), root("丨", {8}),
                         root("丶", {9})})},
            {"哺", split({root("口", {0, 1, 2}), root("一", {3}), root("月", {4, 5, 6, 7}), root("丨", {8}),
                         root("丶", {9})})},
            {"铺", split({root("钅", {0, 1, 2, 3}), root("一", {4}), root("用", {5, 6, 7, 8, 9}), root("丶", {10})})},
        };
        const QList<Inconsistency> found = findInconsistencies({"捕", "哺", "铺"}, t, fixtureOrders(), d);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].component, QStringLiteral("甫"));
        QCOMPARE(found[0].ch, QStringLiteral("铺"));
        QCOMPARE(found[0].split, QStringLiteral("一(0) 用(1-5) 丶(6)"));
        QCOMPARE(found[0].majority, QStringLiteral("一(0) 月(1-4) 丨(5) 丶(6)"));
        QCOMPARE(found[0].majorityCount, 2);
        QCOMPARE(found[0].total, 3);

    }
};

QTEST_APPLESS_MAIN(TestConsistencyCheck)
#include "tst_consistencycheck.moc"
