// Stroke orders from cnchar-order: the five classes its stroke kinds fall into,
// and the strokes added for the components it lacks.
#include "sources/StrokeOrders.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

using namespace zu::datagen;

namespace {

const QString kScript = QStringLiteral(ZU_NPM_DIR "/cnchar-order/cnchar.order.min.js");

// The package's own table of stroke kinds: letter → {shape, type, name}.
QJsonObject strokeKinds()
{
    QFile f(kScript);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString script = QString::fromUtf8(f.readAll());
    const qsizetype start = script.indexOf(QStringLiteral("JSON.parse('{\"a\":{"));
    if (start < 0)
        return {};
    const qsizetype from = start + int(qstrlen("JSON.parse('"));
    const qsizetype end = script.indexOf(QStringLiteral("}')"), from);
    return QJsonDocument::fromJson(script.mid(from, end - from + 1).toUtf8()).object();
}

} // namespace

class TestStrokeOrders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyStrokeKindFallsIntoItsClass();
    void componentsTakeTheStrokesOfTheirHosts_data();
    void componentsTakeTheStrokesOfTheirHosts();
    void corrections();

private:
    StrokeOrders m_orders;
};

void TestStrokeOrders::initTestCase()
{
    m_orders = loadStrokeOrders(kScript);
    QCOMPARE(m_orders.malformedEntries, 0);
}

void TestStrokeOrders::everyStrokeKindFallsIntoItsClass()
{
    // As Wubi and the national stroke-order standard count them: 横 and 提 are
    // 一; 竖 and 竖钩 are 丨; 撇 is 丿; 点 and 捺 are 丶; every stroke with a turn
    // is 乙.
    const QJsonObject kinds = strokeKinds();
    QCOMPARE(kinds.size(), 26);
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        const QString name = it.value().toObject().value("name").toString();
        const bool turns = it.value().toObject().value("type").toString() == QStringLiteral("折笔");
        QString expected = QStringLiteral("乙");
        if (name == "横" || name == "提")
            expected = "一";
        else if (name == "竖" || name == "竖钩")
            expected = "丨";
        else if (name == "撇")
            expected = "丿";
        else if (name.startsWith("点") || name == "捺")
            expected = "丶";
        else
            QVERIFY2(turns, qPrintable(name));
        QVERIFY2(QString(strokeClassChar(strokeClassOfLetter(it.key().front()))) == expected,
                 qPrintable(it.key() + " " + name));
    }
}

void TestStrokeOrders::componentsTakeTheStrokesOfTheirHosts_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QList<int>>("strokes"); // the component's strokes in the host
    const struct { const char *component, *host; QList<int> strokes; } rows[] = {
        {"丨", "中", {3}},       {"丶", "主", {0}},          {"丿", "乏", {0}},
        {"丬", "将", {0, 1, 2}}, {"亠", "亡", {0, 1}},       {"冖", "军", {0, 1}},
        {"冫", "冰", {0, 1}},    {"刂", "到", {6, 7}},       {"匚", "匠", {0, 5}},
        {"卩", "印", {3, 4}},    {"夂", "冬", {0, 1, 2}},    {"宀", "字", {0, 1, 2}},
        {"廴", "廷", {4, 5}},    {"彐", "归", {2, 3, 4}},    {"彡", "形", {4, 5, 6}},
        {"彳", "行", {0, 1, 2}}, {"忄", "快", {0, 1, 2}},    {"扌", "打", {0, 1, 2}},
        {"氵", "江", {0, 1, 2}}, {"灬", "点", {5, 6, 7, 8}}, {"犭", "狗", {0, 1, 2}},
        {"疒", "病", {0, 1, 2, 3, 4}}, {"礻", "礼", {0, 1, 2, 3}}, {"纟", "红", {0, 1, 2}},
        {"艹", "草", {0, 1, 2}}, {"衤", "被", {0, 1, 2, 3, 4}}, {"讠", "说", {0, 1}},
        {"辶", "这", {4, 5, 6}}, {"阝", "阳", {0, 1}},       {"饣", "饭", {0, 1, 2}},
        // 屮 stands alone: the characters built on it write it in another form.
    };
    for (const auto &r : rows)
        QTest::newRow(r.component) << QString::fromUtf8(r.component) << QString::fromUtf8(r.host)
                                   << r.strokes;
}

void TestStrokeOrders::componentsTakeTheStrokesOfTheirHosts()
{
    QFETCH(QString, component);
    QFETCH(QString, host);
    QFETCH(QList<int>, strokes);
    const QString hostLetters = m_orders.letters.value(host);
    QString expected;
    for (int i : strokes)
        expected += hostLetters.mid(i, 1);
    QCOMPARE(m_orders.letters.value(component), expected);
}

void TestStrokeOrders::corrections()
{
    // 皙 = 析 + 白: 13 strokes, its 白 written as 白 itself is.
    const QString xi = m_orders.letters.value("皙");
    QCOMPARE(xi.size(), 13);
    QCOMPARE(xi.right(5), m_orders.letters.value("白"));
    QCOMPARE(m_orders.classes("屮"), QStringLiteral("乙丨丿"));
}

QTEST_GUILESS_MAIN(TestStrokeOrders)
#include "tst_strokeorders.moc"
