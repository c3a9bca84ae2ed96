// The player widget forwards the learner's keys to the player and reports
// what is read; the notice stands in for a character that cannot be shown.
#include "StrokeFixture.h"
#include "ui/writing/WritingPlayerWidget.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

using namespace zu;
using namespace zu::test;

class WritingWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void keysDriveThePlayer()
    {
        WritingPlayerWidget w;
        w.resize(520, 380);
        w.setCharacter(guo(), false);
        QSignalSpy read(&w, &WritingPlayerWidget::rootRead);
        QSignalSpy identification(&w, &WritingPlayerWidget::identificationShown);
        QVERIFY(!w.player()->isPlaying());

        QTest::keyClick(&w, Qt::Key_Right);
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.at(0).at(1).value<QChar>(), QChar(u'l'));
        QCOMPARE(w.player()->code(), QStringLiteral("l"));
        QVERIFY(w.noteText().contains(QStringLiteral("囗")));

        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&w, Qt::Key_Right);
        // The eighth stroke is 囗's closing one: said to be out of writing order.
        QVERIFY2(w.noteText().contains(QStringLiteral("第 8 笔属于「囗」")), qPrintable(w.noteText()));
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(identification.count(), 1);
        QVERIFY2(w.noteText().contains(QStringLiteral("杂合型")), qPrintable(w.noteText()));
        QCOMPARE(w.player()->code(), QStringLiteral("lgyi"));

        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(w.player()->code(), QStringLiteral("lgy"));
        QTest::keyClick(&w, Qt::Key_Up);
        QCOMPARE(w.player()->pace(), WritingPace::Fast);
        QTest::keyClick(&w, Qt::Key_Down);
        QTest::keyClick(&w, Qt::Key_Down);
        QCOMPARE(w.player()->pace(), WritingPace::Slow);
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(w.player()->isPlaying());
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(!w.player()->isPlaying());
        QTest::keyClick(&w, Qt::Key_Home);
        QVERIFY(w.player()->isPlaying());
        QCOMPARE(w.player()->time(), 0.0);
        // Playing, the widget moves on by itself.
        QTRY_VERIFY_WITH_TIMEOUT(w.player()->time() > 0, 2000);
    }

    // From a stroke file: the character, or why it cannot be shown.
    void showCharacterFromAFile()
    {
        StrokeSource one;
        one.character = U'一';
        one.outlines = {QStringLiteral("M 100 400 L 900 400 L 900 360 L 100 360 Z")};
        one.medians = {{{110, 380}, {890, 380}}};
        one.strokeRoots = {0};
        one.roots = {StrokeRoot{QStringLiteral("一"), u'g', 1, true}};
        one.splitCode = QStringLiteral("ggll");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeStrokeFile(buffer, {one}));
        QByteArray bytes = buffer.data();

        WritingPlayerWidget w;
        QVERIFY(w.showCharacter(StrokeFile::fromBytes(bytes), QStringLiteral("一")));
        QCOMPARE(w.player()->plan().glyph.character, U'一');
        QVERIFY(!w.showCharacter(StrokeFile::fromBytes(bytes), QStringLiteral("二")));
        QCOMPARE(w.noteText(), QStringLiteral("「二」没有笔顺数据"));
        QVERIFY(!w.showCharacter(StrokeFile(), QStringLiteral("一")));
        QCOMPARE(w.noteText(), QStringLiteral("缺少数据文件：strokes.dat"));
        // One byte more after the record, counted in the header and the index:
        // the file adds up, the record does not.
        bytes.append('x');
        bytes[12] = char(bytes[12] + 1);
        bytes[16 + 8] = char(bytes[16 + 8] + 1);
        QVERIFY(!w.showCharacter(StrokeFile::fromBytes(bytes), QStringLiteral("一")));
        QCOMPARE(w.noteText(), QStringLiteral("数据文件已损坏：strokes.dat"));
    }

    void noticeInsteadOfACharacter()
    {
        WritingPlayerWidget w;
        w.setCharacter(guo());
        w.showNotice(QStringLiteral("数据文件已损坏：strokes.dat"));
        QVERIFY(!w.player());
        QCOMPARE(w.noteText(), QStringLiteral("数据文件已损坏：strokes.dat"));
        QTest::keyClick(&w, Qt::Key_Right); // nothing to step: no crash
    }
};

QTEST_MAIN(WritingWidgetTest)
#include "tst_writingwidget.moc"
