// The writing plan (colours, the moments roots are read, strokes out of
// writing order) and the player's state machine over it.
#include "StrokeFixture.h"
#include "writing/WritingPlayer.h"

#include <QtTest>

using namespace zu;
using namespace zu::test;

using Moments = QList<QPair<int, int>>;

namespace {

// Turns plan.completions into (root, stroke) pairs, kept in list order, so the rows can compare
// them to their expected drawing order.
QList<QPair<int, int>> readMoments(const WritingPlan &plan)
{
    QList<QPair<int, int>> out;
    for (const RootCompletion &c : plan.completions)
        out << qMakePair(c.root, c.stroke);
    return out;
}

// Lists the indices of strokes flagged in plan.outOfOrder. With onlyWrittenLate, it keeps only
// those for which plan.writtenLate is also true.
QList<int> outOfOrder(const WritingPlan &plan, bool onlyWrittenLate = false)
{
    QList<int> out;
    for (int s = 0; s < plan.strokeCount(); ++s)
        if (plan.outOfOrder[s] && (!onlyWrittenLate || plan.writtenLate(s)))
            out << s;
    return out;
}

// Writes one character per event: the root's letter for RootRead, '-' for a root read without a
// letter, '!' for Identification and '.' for any other kind. For example, 我 gives "trn-t.".
QString letters(const QList<WritingEvent> &events)
{
    QString out;
    for (const WritingEvent &e : events)
        out += e.kind == WritingEvent::RootRead ? (e.letter.isNull() ? QChar(u'-') : e.letter)
               : e.kind == WritingEvent::Identification ? QChar(u'!')
                                                        : QChar(u'.');
    return out;
}

} // namespace

class WritingPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void plan_data()
    {
        QTest::addColumn<CharacterStrokes>("glyph");
        QTest::addColumn<Moments>("moments"); // (root, stroke) in drawing order
        QTest::addColumn<QList<int>>("late");                // strokes out of writing order
        QTest::addColumn<QList<int>>("colours");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("writtenLate");         // of the late ones: after a root read later
        // Stroke 7 (the eighth) has colour 0, like strokes 0 and 1, and root 0 is read when stroke
        // 1 is drawn. So the stroke comes after its root was read, and it counts as both out of
        // order and written late.
        QTest::newRow("国: the closing stroke belongs to 囗, read first")
            << guo() << Moments{{0, 1}, {1, 5}, {2, 6}} << QList<int>{7}
            << QList<int>{0, 0, 1, 1, 1, 1, 2, 0} << QStringLiteral("lgy") << QList<int>{7};
        // Roots 3 and 4 both complete at stroke 6, and one of them gives no letter. So five
        // moments still yield a four-letter code.
        QTest::newRow("我: the dot of 戈 is read before the 丿, written after it")
            << wo() << Moments{{0, 0}, {1, 3}, {2, 4}, {3, 6}, {4, 6}} << QList<int>{6}
            << QList<int>{0, 1, 1, 1, 2, 3, kUncodedRoot} << QStringLiteral("trnt") << QList<int>{6};
        // 丨 is written before the コ beside it but read after it: both are read when コ is done.
        QTest::newRow("官: a root written early waits for the one before it")
            << makeCharacter({0, 0, 0, 2, 1, 1, 3, 3},
                             {{QStringLiteral("宀"), 'p', true}, {QStringLiteral("コ"), 'n', true},
                              {QStringLiteral("丨"), 'h', true}, {QStringLiteral("コ"), 'n', true}},
                             QStringLiteral("pnhn"))
            << Moments{{0, 2}, {1, 5}, {2, 5}, {3, 7}} << QList<int>{3} << QList<int>{0, 0, 0, 2, 1, 1, 3, 3}
            << QStringLiteral("pnhn") << QList<int>{};
        // Strokes with root -1 each get kNoSplit, with no completions and an empty code.
        QTest::newRow("no split: plain ink, nothing read")
            << makeCharacter({-1, -1}, {}, QString()) << Moments{} << QList<int>{}
            << QList<int>{kNoSplit, kNoSplit} << QString() << QList<int>{};
    }
    // codeAfter(strokeCount()) is the code once every stroke is drawn. It holds the root letters
    // only, so it is lgy for 国, while the player's final code adds the identification letter.
    void plan()
    {
        QFETCH(CharacterStrokes, glyph);
        QFETCH(Moments, moments);
        QFETCH(QList<int>, late);
        QFETCH(QList<int>, colours);
        QFETCH(QString, code);
        QFETCH(QList<int>, writtenLate);
        const WritingPlan p = planWriting(glyph);
        QCOMPARE(readMoments(p), moments);
        QCOMPARE(outOfOrder(p), late);
        QCOMPARE(outOfOrder(p, true), writtenLate);
        QCOMPARE(p.strokeColour, colours);
        QCOMPARE(p.codeAfter(p.strokeCount()), code);
    }

    // Played through in frames of 16 ms, the roots are read in code order,
    // then the identification step, then the end; each event once.
    void playingThroughReportsEveryEventOnce_data()
    {
        QTest::addColumn<CharacterStrokes>("glyph");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("code");
        QTest::newRow("国") << guo() << QStringLiteral("lgy!.") << QStringLiteral("lgyi");
        QTest::newRow("我 (four roots: no identification)") << wo() << QStringLiteral("trn-t.") << QStringLiteral("trnt");
    }
    // The 100000-frame cap keeps the loop finite even if the player never stops.
    void playingThroughReportsEveryEventOnce()
    {
        QFETCH(CharacterStrokes, glyph);
        QFETCH(QString, events);
        QFETCH(QString, code);
        WritingPlayer player(planWriting(glyph));
        // Before play(), advance reports no events and time stays at 0.
        QVERIFY(player.advance(100).isEmpty()); // not playing yet
        QCOMPARE(player.time(), 0.0);
        player.play();
        QList<WritingEvent> seen;
        int frames = 0;
        while (player.isPlaying() && frames++ < 100000)
            seen += player.advance(16);
        QCOMPARE(letters(seen), events);
        QCOMPARE(player.code(), code);
        // Once play ends, the frame must be finished with every stroke of the glyph done.
        QVERIFY(player.frame().finished);
        QCOMPARE(player.frame().strokesDone, glyph.strokes.size());
    }

    // There are ten steps for 8 strokes. Steps 1 to 8 each draw one stroke, step 9 is the
    // identification and step 10 is the end. Steps past the end add nothing.
    void stepsForwardAndBack()
    {
        WritingPlayer player(planWriting(guo()));
        player.play();
        QStringList codes;
        QString events;
        for (int step = 0; step < 10; ++step) {
            events += letters(player.stepForward());
            QVERIFY(!player.isPlaying());
            QCOMPARE(player.frame().current, -1); // a step ends with a stroke drawn whole
            codes << player.code();
        }
        QCOMPARE(events, QStringLiteral("lgy!."));
        // Step 2 draws stroke 1 and completes 囗 (l). Step 6 draws stroke 5 (王, g), step 7 draws
        // stroke 6 (丶, y) and step 9 adds the identification letter i.
        QCOMPARE(codes, (QStringList{"", "l", "l", "l", "l", "lg", "lgy", "lgy", "lgyi", "lgyi"}));
        QCOMPARE(player.frame().strokesDone, 8);

        player.stepBack(); // from the end to the last stroke, before the identification step
        QCOMPARE(player.code(), QStringLiteral("lgy"));
        QVERIFY(!player.frame().identification);
        player.stepBack();
        player.stepBack();
        player.stepBack();
        // Five strokes drawn is one short of 王's last stroke (index 5), so only root 0 remains
        // read.
        QCOMPARE(player.frame().strokesDone, 5);
        QCOMPARE(player.code(), QStringLiteral("l"));
        QCOMPARE(player.rootsRead(), QList<int>{0});
        // Ten steps back is more than it takes to reach the start. Extra steps leave time at 0.
        for (int i = 0; i < 10; ++i)
            player.stepBack();
        QCOMPARE(player.time(), 0.0);
        QCOMPARE(player.frame().strokesDone, 0);
        // Stepping on again reports the root read again.
        for (int i = 0; i < 2; ++i)
            events = letters(player.stepForward());
        // events is reassigned, not appended, so it holds only the second step. That step draws
        // stroke 1 and completes 囗 again.
        QCOMPARE(events, QStringLiteral("l"));
    }

    // Changing pace mid-stroke keeps the current stroke and the progress within it. A slower pace
    // lengthens each stroke and the whole timeline.
    void paceKeepsThePlace()
    {
        WritingPlayer player(planWriting(guo()));
        const StrokeTiming third = player.timeline().strokes[3];
        player.play();
        // Play starts at time 0, so this lands halfway through stroke 3.
        player.advance((third.start + third.end) / 2);
        const WritingFrame before = player.frame();
        QCOMPARE(before.current, 3);
        for (WritingPace pace : {WritingPace::Slow, WritingPace::Fast, WritingPace::Normal}) {
            player.setPace(pace);
            QCOMPARE(player.frame().current, 3);
            QVERIFY(qFuzzyCompare(player.frame().progress, before.progress));
        }
        // Slower is longer: every stroke and the whole.
        const WritingTimeline slow = writingTimeline(player.plan(), WritingPace::Slow);
        const WritingTimeline fast = writingTimeline(player.plan(), WritingPace::Fast);
        QVERIFY(slow.total > player.timeline().total);
        QVERIFY(fast.total < player.timeline().total);
        QVERIFY(slow.strokes[0].end - slow.strokes[0].start > fast.strokes[0].end - fast.strokes[0].start);
    }

    // After the end, play() starts again from time 0. A replay() mid-way also resets time, keeps
    // playing and clears the code read so far.
    void replayAndPlayAfterTheEndStartAgain()
    {
        WritingPlayer player(planWriting(guo()));
        player.play();
        player.advance(player.timeline().total + 1000);
        QVERIFY(!player.isPlaying());
        player.play();
        QCOMPARE(player.time(), 0.0);
        // By the end of stroke 2, 国's first root has been read (code "l"), and replay must clear
        // it.
        player.advance(player.timeline().strokes[2].end);
        player.replay();
        QCOMPARE(player.time(), 0.0);
        QVERIFY(player.isPlaying());
        QCOMPARE(player.code(), QString());
    }
};

// No QApplication is needed; only the player's logic is exercised.
QTEST_APPLESS_MAIN(WritingPlayerTest)
#include "tst_writingplayer.moc"
