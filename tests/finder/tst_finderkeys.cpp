// Which finder button a key stands for.
#include "finder/FinderKeys.h"

#include <QTest>

using zu::FinderKeyAction;
using zu::FinderMode;

class TestFinderKeys : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void strokeKeysMatchStrokePieces();
    void tipsNameTheKeys();
};

// Each row gives a key, its modifiers, the mode, and the expected action kind and index.
void TestFinderKeys::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pinyin");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    using A = FinderKeyAction;
    const int none = Qt::NoModifier;
    // Letters index from a = 0, so v is 21 and z is 25. Shift+D is still the letter 3.
    QTest::newRow("pinyin a") << int(Qt::Key_A) << none << true << int(A::Letter) << 0;
    QTest::newRow("pinyin v (for u umlaut)") << int(Qt::Key_V) << none << true << int(A::Letter) << 21;
    QTest::newRow("pinyin z") << int(Qt::Key_Z) << none << true << int(A::Letter) << 25;
    QTest::newRow("pinyin shift+d") << int(Qt::Key_D) << int(Qt::ShiftModifier) << true << int(A::Letter) << 3;
    QTest::newRow("pinyin h is a letter") << int(Qt::Key_H) << none << true << int(A::Letter) << 7;
    // The same key h is a letter in pinyin mode but stroke 0 in stroke mode. The stroke keys h s p
    // n z give 0 to 4.
    QTest::newRow("stroke h") << int(Qt::Key_H) << none << false << int(A::Stroke) << 0;
    QTest::newRow("stroke s") << int(Qt::Key_S) << none << false << int(A::Stroke) << 1;
    QTest::newRow("stroke p") << int(Qt::Key_P) << none << false << int(A::Stroke) << 2;
    QTest::newRow("stroke n") << int(Qt::Key_N) << none << false << int(A::Stroke) << 3;
    QTest::newRow("stroke z") << int(Qt::Key_Z) << none << false << int(A::Stroke) << 4;
    QTest::newRow("stroke a is nothing") << int(Qt::Key_A) << none << false << int(A::None) << 0;
    // With Ctrl or Alt held, the key gives no action in either mode, so the shortcut is left
    // alone.
    QTest::newRow("ctrl+c is a shortcut") << int(Qt::Key_C) << int(Qt::ControlModifier) << true << int(A::None) << 0;
    QTest::newRow("alt+h is a shortcut") << int(Qt::Key_H) << int(Qt::AltModifier) << false << int(A::None) << 0;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << false << int(A::Backspace) << 0;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << none << true << int(A::FirstPage) << 0;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << false << int(A::NextPage) << 0;
    // Picks count from 1, and key 0 picks the tenth. The keypad modifier does not stop a digit
    // from picking.
    QTest::newRow("1") << int(Qt::Key_1) << none << true << int(A::Pick) << 1;
    QTest::newRow("9") << int(Qt::Key_9) << none << false << int(A::Pick) << 9;
    QTest::newRow("0 is the tenth") << int(Qt::Key_0) << none << true << int(A::Pick) << 10;
    QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << true << int(A::Pick) << 3;
    QTest::newRow("space") << int(Qt::Key_Space) << none << true << int(A::None) << 0;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << true << int(A::None) << 0;
}

void TestFinderKeys::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pinyin);
    QFETCH(int, kind);
    QFETCH(int, index);
    // The int columns are cast back into modifiers and an action kind, and the bool chooses the
    // mode.
    const FinderKeyAction a = zu::finderKeyAction(key, Qt::KeyboardModifiers(modifiers),
                                                  pinyin ? FinderMode::Pinyin : FinderMode::Strokes);
    QCOMPARE(int(a.kind), kind);
    QCOMPARE(a.index, index);
}

void TestFinderKeys::strokeKeysMatchStrokePieces()
{
    // h s p n z press the buttons 一 丨 丿 丶 乙, in the stroke table's characters.
    const QString expected = QStringLiteral("\u4E00\u4E28\u4E3F\u4E36\u4E59");
    QCOMPARE(zu::kStrokePieces, expected);
    const Qt::Key keys[] = {Qt::Key_H, Qt::Key_S, Qt::Key_P, Qt::Key_N, Qt::Key_Z};
    for (int i = 0; i < 5; ++i) {
        const auto a = zu::finderKeyAction(keys[i], Qt::NoModifier, FinderMode::Strokes);
        // Each key's index must point at the piece in the same position as the key, so the keys
        // and the buttons cannot drift apart.
        QCOMPARE(zu::kStrokePieces.at(a.index), expected.at(i));
    }
}

void TestFinderKeys::tipsNameTheKeys()
{
    // Tips name their keys: stroke 0 names H and 横, and stroke 4 names Z.
    QVERIFY(zu::strokeButtonTip(0).contains(u'H'));
    QVERIFY(zu::strokeButtonTip(0).contains(QStringLiteral("横")));
    QVERIFY(zu::strokeButtonTip(4).contains(u'Z'));
    // Letter 21 is the v key, and its tip shows ü.
    QVERIFY(zu::letterButtonTip(21).contains(QStringLiteral("ü")));
    QVERIFY(zu::letterButtonTip(0).contains(u'A'));
    QVERIFY(zu::backspaceButtonTip().contains(QStringLiteral("Backspace")));
    QVERIFY(zu::pageButtonTip(0).contains(QStringLiteral("PageUp")));
    QVERIFY(zu::pageButtonTip(1).contains(QStringLiteral("PageDown")));
    QCOMPARE(zu::candidateTip(1), QStringLiteral("键盘 1"));
    QCOMPARE(zu::candidateTip(10), QStringLiteral("键盘 0"));
    // Only ten keys can pick, so candidate 10 is named by key 0 and candidate 11 has no tip.
    QVERIFY(zu::candidateTip(11).isEmpty());
}

QTEST_APPLESS_MAIN(TestFinderKeys)
#include "tst_finderkeys.moc"
