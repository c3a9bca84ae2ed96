// The scheduler: a missed item returns within its window, a well-known item
// stays away, new items come a few at a time, and a seed fixes the order.
#include "practice/Scheduler.h"

#include <QtTest>

using namespace zu::practice;

namespace {

QStringList items(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("i%1").arg(i);
    return out;
}

// Runs a learner whose answer to the item asked at turn t is right(item, t),
// and returns the items asked, in order.
QStringList run(Scheduler &s, int turns, const std::function<bool(const QString &, int)> &right)
{
    QStringList asked;
    for (int t = 0; t < turns; ++t) {
        const QString item = s.next();
        asked << item;
        s.answer(item, right(item, t), 0);
    }
    return asked;
}

} // namespace

class SchedulerTest : public QObject {
    Q_OBJECT

private slots:
    // Characters missed in type-along, one new to the drill and one it knew
    // well, are asked before anything else; their answer counts stay.
    void missedElsewhereComesFirst()
    {
        const QStringList all = items(30);
        QHash<QString, ItemProgress> stored;
        stored[all[20]] = ItemProgress{12, 0, 5, 5, 6, 400};
        stored[all[25]] = ReviewSoon({}, 40);
        stored[all[20]] = ReviewSoon(stored[all[20]], 40);
        QCOMPARE(stored[all[20]].answers, 12);
        QCOMPARE(stored[all[20]].box, 1);
        Scheduler s(all, stored, 40, 3);
        QSet<QString> firstTwo;
        for (int i = 0; i < 2; ++i) {
            firstTwo << s.next();
            s.answer(s.next(), true, 0);
        }
        QCOMPARE(firstTwo, (QSet<QString>{all[20], all[25]}));
    }

    // Over many seeds and turns: after a miss, 3 to 8 other items, then it again.
    void missedItemReturnsWithinItsWindow()
    {
        for (quint32 seed = 1; seed <= 40; ++seed) {
            Scheduler s(items(30), {}, 0, seed);
            // Misses every fifth answer; all else right.
            QList<int> missedAt;
            const QStringList asked = run(s, 200, [&](const QString &, int t) {
                if (t % 5 == 2) {
                    missedAt << t;
                    return false;
                }
                return true;
            });
            for (int t : std::as_const(missedAt)) {
                const qsizetype back = asked.indexOf(asked[t], t + 1);
                if (back < 0) {
                    QVERIFY2(t > 200 - 10, "a missed item never came back");
                    continue;
                }
                const qsizetype others = back - t - 1;
                QVERIFY2(others >= 3 && others <= 8,
                         qPrintable(QStringLiteral("seed %1 turn %2: %3 others").arg(seed).arg(t).arg(others)));
            }
        }
    }

    // An item answered right again and again is asked ever more rarely (in a
    // drill with new items left to learn); stored as known, it does not come
    // back for 100 answers.
    void wellKnownItemStaysAway()
    {
        Scheduler s(items(300), {}, 0, 7);
        const QStringList asked = run(s, 400, [](const QString &, int) { return true; });
        const QString first = asked.first();
        QList<qsizetype> at;
        for (qsizetype i = 0; i < asked.size(); ++i)
            if (asked[i] == first)
                at << i;
        QVERIFY(at.size() >= 4);
        for (qsizetype k = 2; k < at.size(); ++k)
            QVERIFY2(at[k] - at[k - 1] > at[k - 1] - at[k - 2], qPrintable(QString::number(at[k]))); // the gaps grow
        QCOMPARE(s.state(first).streak, int(at.size()));
        QVERIFY(s.state(first).box >= 5);
        QVERIFY(at.last() - at[at.size() - 2] > 100);

        // Stored as known (top box, due far ahead): absent for the next 100 answers.
        QHash<QString, ItemProgress> known;
        ItemProgress top;
        top.box = kTopBox;
        top.answers = top.streak = 6;
        top.due = 1000 + Scheduler::wait(kTopBox);
        known.insert("i0", top);
        Scheduler later(items(40), known, 1000, 3);
        QVERIFY(!run(later, 100, [](const QString &, int) { return true; }).contains("i0"));
    }

    // A learner who misses everything only ever sees the first few items;
    // one who knows everything sees new ones each turn after the first few.
    void newItemsAFewAtATime()
    {
        const SchedulerRules rules;
        Scheduler failing(items(50), {}, 0, 11);
        const QStringList asked = run(failing, 120, [](const QString &, int) { return false; });
        QStringList distinct = asked;
        distinct.removeDuplicates();
        QCOMPARE(distinct.size(), rules.learningLimit);
        QCOMPARE(distinct, items(rules.learningLimit)); // in the drill's order
        QVERIFY(failing.learning() <= rules.learningLimit);

        Scheduler knowing(items(50), {}, 0, 11);
        const QStringList seen = run(knowing, 50, [](const QString &, int) { return true; });
        QStringList distinctSeen = seen;
        distinctSeen.removeDuplicates();
        QVERIFY(distinctSeen.size() >= 15);
    }

    void sameSeedSameOrder()
    {
        auto learner = [](const QString &item, int t) { return (item.size() + t) % 3 != 0; };
        Scheduler a(items(30), {}, 0, 42), b(items(30), {}, 0, 42);
        QCOMPARE(run(a, 150, learner), run(b, 150, learner));
    }

    // Stored states carry over: a restart asks the stored misses first.
    void storedMissesComeFirst()
    {
        QHash<QString, ItemProgress> stored;
        ItemProgress missed;
        missed.box = 1;
        missed.answers = missed.misses = 1;
        missed.due = 5;
        stored.insert("i7", missed);
        Scheduler s(items(10), stored, 9, 1);
        QCOMPARE(s.next(), QString("i7"));
        QCOMPARE(s.next(), QString("i7")); // the same until answered
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "tst_scheduler.moc"
