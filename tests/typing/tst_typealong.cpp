// Committed text against the target, character by character, and the figures.
#include "typing/TypeAlong.h"

#include <QtTest>

using namespace zu;

// Lets the state be a QTest data column in the resume rows.
Q_DECLARE_METATYPE(zu::TypeAlongState)

class TypeAlongTest : public QObject {
    Q_OBJECT

private slots:
    // commits: the pieces committed one after another ('<' takes one back).
    void comparison_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("commits");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<bool>("finished");
        QTest::newRow("right") << "中国人" << QStringList{"中", "国", "人"} << QList<int>{} << true;
        QTest::newRow("one wrong") << "中国人" << QStringList{"中", "图", "人"} << QList<int>{1} << true;
        QTest::newRow("phrase at once") << "中国人民" << QStringList{"中国", "人民"} << QList<int>{} << true;
        QTest::newRow("phrase half wrong") << "中国人民" << QStringList{"中国", "人们"} << QList<int>{3} << true;
        // The second character of "中国" falls past the target and is dropped. The position never
        // passes the target's size.
        QTest::newRow("phrase past the end") << "我中" << QStringList{"我", "中国"} << QList<int>{} << true;
        QTest::newRow("not through") << "中国人民" << QStringList{"中国"} << QList<int>{} << false;
        // Retyping the taken-back place correctly clears its wrong mark. The accuracy test shows
        // the first error is still counted.
        QTest::newRow("taken back and retyped") << "中国" << QStringList{"中", "图", "<", "国"} << QList<int>{}
                                                << true;
        // Taking back moves the position back to 1 and clears the mark, so the sitting is no
        // longer finished.
        QTest::newRow("taken back, not retyped") << "中国" << QStringList{"中", "图", "<"} << QList<int>{} << false;
    }
    void comparison()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, commits);
        QFETCH(QList<int>, wrong);
        QFETCH(bool, finished);
        TypeAlong t(target);
        for (const QString &c : commits)
            c == u"<" ? void(t.takeBack()) : void(t.commit(c, 0));
        QList<int> marked;
        for (int i = 0; i < target.size(); ++i)
            if (t.isWrong(i))
                marked << i;
        QCOMPARE(marked, wrong);
        QCOMPARE(t.finished(), finished);
        // The figures' wrong count is the number of places wrong now, not the errors ever made.
        QCOMPARE(t.figures(0).wrong, int(wrong.size()));
        QVERIFY(t.position() <= target.size());
    }

    void commitReportsWrongPositions()
    {
        TypeAlong t(QStringLiteral("中国人民"));
        // The result holds indexes into the whole target, not into the commit: 图 is at target
        // index 1.
        QCOMPARE(t.commit(QStringLiteral("中图"), 0), std::vector<int>{1});
        QCOMPARE(t.commit(QStringLiteral("人民"), 0), std::vector<int>{});
    }

    // Ten characters in 30 s, one wrong, 25 keys of which 2 Backspaces: the
    // clock runs from the first key to the last character, not to "now".
    void figures()
    {
        TypeAlong t(QStringLiteral("一二三四五六七八九十"));
        // The 23 plain keys plus the 2 Backspaces make the 25 keys below. Backspaces count as keys
        // too.
        for (int k = 0; k < 23; ++k)
            t.countKey(1000 + k);
        t.countBackspace(2000);
        t.countBackspace(2001);
        t.commit(QStringLiteral("一二三四五"), 10000);
        t.commit(QStringLiteral("六七八九千"), 31000);
        const TypingFigures f = t.figures(99000);
        QCOMPARE(f.typed, 10);
        QCOMPARE(f.wrong, 1);
        QCOMPARE(f.keys, 25);
        QCOMPARE(f.backspaces, 2);
        // From the first key at 1000 to the last commit at 31000. The 99000 passed to figures
        // plays no part.
        QCOMPARE(f.elapsedMs, 30000);
        // 10 characters in half a minute; 9 of 10 right, since 千 stands where 十 is due; 25 keys
        // over 10 characters.
        QCOMPARE(f.charsPerMinute, 20.0);
        QCOMPARE(f.accuracy, 0.9);
        QCOMPARE(f.keysPerChar, 2.5);
    }

    // Accuracy counts a place by its first try: a corrected error stays an
    // error, and corrections are counted apart. '<' takes a character back.
    void accuracyWithCorrections_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("skipPunctuation");
        QTest::addColumn<QStringList>("commits");
        QTest::addColumn<int>("rightFirst");
        QTest::addColumn<int>("attempted");
        QTest::addColumn<int>("corrections");
        QTest::addColumn<int>("wrongNow");
        QTest::addColumn<int>("typed");
        const QString text = QStringLiteral("中国人民");
        QTest::newRow("all right") << text << false << QStringList{"中国", "人民"} << 4 << 4 << 0 << 0 << 4;
        QTest::newRow("error corrected") << text << false << QStringList{"中", "图", "<", "国", "人民"} << 3 << 4 << 1
                                         << 0 << 4;
        QTest::newRow("error left") << text << false << QStringList{"中图人民"} << 3 << 4 << 0 << 1 << 4;
        // Retyping a place counts as a correction even when its first try was right. Attempted
        // counts places, not tries, so it stays 2.
        QTest::newRow("right taken back and retyped") << text << false << QStringList{"中国", "<", "<", "中国"} << 2
                                                      << 2 << 2 << 0 << 2;
        // Two wrong tries at index 1 make two corrections. The place's first try was wrong, so
        // only index 0 counts as right first.
        QTest::newRow("wrong twice at one place") << text << false << QStringList{"中", "图", "<", "困", "<", "国"}
                                                  << 1 << 2 << 2 << 0 << 2;
        QTest::newRow("punctuation typed") << QStringLiteral("中，国。") << false << QStringList{"中，国。"} << 4 << 4
                                           << 0 << 0 << 4;
        QTest::newRow("punctuation mistyped") << QStringLiteral("中，国。") << false << QStringList{"中。国。"} << 3
                                              << 4 << 0 << 1 << 4;
        // Skipped marks are neither attempted nor typed, so only the two characters count.
        QTest::newRow("punctuation skipped") << QStringLiteral("“中，国。”") << true << QStringList{"中国"} << 2 << 2
                                             << 0 << 0 << 2;
        // After 中 the position has passed the skipped mark to index 2. Taking back returns to
        // index 0, and that place keeps its first, right try even though 申 came after it.
        QTest::newRow("take back over a skipped mark") << QStringLiteral("中，国") << true
                                                       << QStringList{"中", "<", "申", "<", "中", "国"} << 2 << 2 << 2
                                                       << 0 << 2;
    }
    void accuracyWithCorrections()
    {
        QFETCH(QString, target);
        QFETCH(bool, skipPunctuation);
        QFETCH(QStringList, commits);
        TypeAlong t(target, skipPunctuation);
        for (const QString &c : commits)
            c == u"<" ? void(t.takeBack()) : void(t.commit(c, 0));
        const TypingFigures f = t.figures(0);
        QTEST(f.rightFirst, "rightFirst");
        QTEST(f.attempted, "attempted");
        QTEST(f.corrections, "corrections");
        QTEST(f.wrong, "wrongNow");
        QTEST(f.typed, "typed");
        // Accuracy is right-first over attempted places, and 1.0 when nothing has been attempted.
        QCOMPARE(f.accuracy, f.attempted ? double(f.rightFirst) / f.attempted : 1.0);
    }

    void skippedPunctuationIsPassedOver()
    {
        TypeAlong t(QStringLiteral("“中，国。”"), true);
        // After 中 the position passes ， and lands on 国 at 3. After 国, the two closing marks are
        // passed too, so the sitting is finished.
        QCOMPARE(t.position(), 1); // the opening quote is passed at once
        QVERIFY(t.isSkipped(0));
        t.commit(QStringLiteral("中"), 0);
        QCOMPARE(t.position(), 3);
        t.commit(QStringLiteral("国"), 0);
        QVERIFY(t.finished());
        QVERIFY(!t.isWrong(4));
    }

    // A one-minute test, driven by the clock passed in: typing stops at the
    // limit and the time counted never passes it.
    void timedTestEndsAtItsTime()
    {
        // The third argument is the time limit in ms. The clock starts at the first key at 5000,
        // so time is up at 65000, not at 60000.
        TypeAlong t(QStringLiteral("一二三四五六七八九十"), false, 60'000);
        QVERIFY(!t.timeUp(0));
        t.countKey(5'000);
        t.commit(QStringLiteral("一二三"), 20'000);
        QVERIFY(!t.over(64'999));
        QVERIFY(t.timeUp(65'000));
        QVERIFY(t.over(65'000));
        // A commit after the limit is ignored: nothing is reported and nothing is typed.
        QVERIFY(t.commit(QStringLiteral("四五"), 70'000).empty());
        const TypingFigures f = t.figures(90'000);
        QCOMPARE(f.typed, 3);
        QCOMPARE(f.elapsedMs, 60'000);
        // Three characters in the capped minute.
        QCOMPARE(f.charsPerMinute, 3.0);
    }

    // A sitting taken up again has the same figures; its clock stands until
    // the next key and then runs on from the time already spent.
    void resume()
    {
        TypeAlong t(QStringLiteral("中，国人。"), false, 180'000);
        t.countKey(1'000);
        // 。 where ， is due. It is taken back and retyped below, which gives the one correction.
        t.commit(QStringLiteral("中。"), 2'000);
        t.countBackspace(3'000);
        t.takeBack();
        t.commit(QStringLiteral("，国"), 11'000);
        const TypeAlongState s = t.state(11'000);
        const std::optional<TypeAlong> r = TypeAlong::resume(s);
        QVERIFY(r);
        QCOMPARE(r->typed(), t.typed());
        const TypingFigures before = t.figures(11'000), after = r->figures(500'000);
        // 10000 is from the first key at 1000 to the last commit at 11000. The clock stood still
        // until 500000.
        QCOMPARE(after.elapsedMs, 10'000);
        QCOMPARE(after.rightFirst, before.rightFirst);
        QCOMPARE(after.attempted, before.attempted);
        QCOMPARE(after.corrections, 1);
        QCOMPARE(after.keys, before.keys);
        QCOMPARE(r->limitMs(), 180'000);
        TypeAlong more = *r;
        more.countKey(600'000);
        more.commit(QStringLiteral("人"), 605'000);
        // The clock starts again with the key at 600000, so 10000 + 5000 = 15000.
        QCOMPARE(more.figures(605'000).elapsedMs, 15'000);
    }

    void resumeRefusesStatesThatDoNotHangTogether_data()
    {
        QTest::addColumn<TypeAlongState>("state");
        // The marks hold one letter per text character: "r" for the typed right one and "-" for
        // the untried one. A typed character marked "-" is refused.
        const TypeAlongState good{QStringLiteral("中国"), QStringLiteral("中"), QStringLiteral("r-"), 3, 0, 0, 100, 0,
                                  false};
        QVERIFY(TypeAlong::resume(good));
        // Copies the good state and applies one change, so each row breaks exactly one rule.
        auto with = [&](auto change) {
            TypeAlongState s = good;
            change(s);
            return s;
        };
        QTest::newRow("typed past the text") << with([](auto &s) { s.typed = QStringLiteral("中国人"); });
        QTest::newRow("marks too short") << with([](auto &s) { s.marks = QStringLiteral("r"); });
        QTest::newRow("unknown mark") << with([](auto &s) { s.marks = QStringLiteral("x-"); });
        QTest::newRow("typed without a try") << with([](auto &s) { s.marks = QStringLiteral("--"); });
        QTest::newRow("skipped but not punctuation") << with([](auto &s) {
            s.marks = QStringLiteral("s-");
            s.skipPunctuation = true;
        });
        QTest::newRow("negative keys") << with([](auto &s) { s.keys = -1; });
        QTest::newRow("negative time") << with([](auto &s) { s.elapsedMs = -5; });
    }
    void resumeRefusesStatesThatDoNotHangTogether()
    {
        QFETCH(TypeAlongState, state);
        QVERIFY(!TypeAlong::resume(state));
    }

    void figuresBeforeTyping()
    {
        // With nothing typed, speed is zero and accuracy is taken as full.
        const TypingFigures f = TypeAlong(QStringLiteral("中")).figures(5000);
        QCOMPARE(f.typed, 0);
        QCOMPARE(f.charsPerMinute, 0.0);
        QCOMPARE(f.accuracy, 1.0);
    }
};

QTEST_GUILESS_MAIN(TypeAlongTest)
#include "tst_typealong.moc"
