// The course model without a window: an answer's unfamiliarity, the pass rule
// under a target time, weighted choice by unfamiliarity, lessons unlocking in
// order, and the root set read from the root sheet's names.
#include "practice/Course.h"
#include "practice/LessonRun.h"
#include "practice/Mastery.h"
#include "practice/WeightedChoice.h"

#include <QtTest>

using namespace zu::practice;

Q_DECLARE_METATYPE(QList<TimedAnswer>)

namespace {

QList<TimedAnswer> answers(std::initializer_list<std::pair<qint64, bool>> list)
{
    QList<TimedAnswer> out;
    for (const auto &[ms, right] : list)
        out.append({ms, right});
    return out;
}

Lesson lesson(const QString &id, const QStringList &items, qint64 targetMs = 1200)
{
    Lesson l;
    l.id = id;
    l.kind = LessonKind::Roots;
    l.items = items;
    l.targetMs = targetMs;
    return l;
}

} // namespace

class CourseTest : public QObject {
    Q_OBJECT

private slots:
    // Times and errors of one item → passed or not, under a 1.2 s target.
    void passRule_data()
    {
        QTest::addColumn<QList<TimedAnswer>>("history");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<int>("streak");
        QTest::newRow("never answered") << answers({}) << false << 0;
        QTest::newRow("one fast answer") << answers({{800, true}}) << false << 1;
        QTest::newRow("two fast in a row") << answers({{800, true}, {1100, true}}) << true << 2;
        QTest::newRow("at the target counts") << answers({{1200, true}, {1200, true}}) << true << 2;
        QTest::newRow("right but slow last") << answers({{800, true}, {900, true}, {1300, true}}) << false << 0;
        QTest::newRow("miss breaks the run") << answers({{500, true}, {500, false}, {600, true}}) << false << 1;
        QTest::newRow("old miss, two fast since") << answers({{500, false}, {3000, true}, {700, true}, {600, true}})
                                                   << true << 2;
        QTest::newRow("fast miss is a miss") << answers({{400, true}, {300, false}}) << false << 0;
    }
    void passRule()
    {
        QFETCH(QList<TimedAnswer>, history);
        QFETCH(bool, passed);
        QFETCH(int, streak);
        MasteryRules rules;
        rules.targetMs = 1200;
        const ItemMastery m = SummariseItem(history, rules);
        QCOMPARE(m.passed, passed);
        QCOMPARE(m.streak, streak);
        QCOMPARE(m.answers, int(history.size()));
    }

    // A miss or a very slow answer counts as the maximum; time counts on a root
    // curve, so 3 s → 1 s gains more than 0.6 s → 0.5 s.
    void unfamiliarityOfAnAnswer()
    {
        MasteryRules rules;
        rules.targetMs = 1000; // very slow: 4 s
        QCOMPARE(AnswerUnfamiliarity({500, false}, rules), 1.0);
        QCOMPARE(AnswerUnfamiliarity({4000, true}, rules), 1.0);
        QCOMPARE(AnswerUnfamiliarity({9000, true}, rules), 1.0);
        QCOMPARE(AnswerUnfamiliarity({1000, true}, rules), 0.5);
        const double bigStep = AnswerUnfamiliarity({3000, true}, rules) - AnswerUnfamiliarity({1000, true}, rules);
        const double smallStep = AnswerUnfamiliarity({600, true}, rules) - AnswerUnfamiliarity({500, true}, rules);
        QVERIFY(bigStep > 0 && smallStep > 0);
        QVERIFY(bigStep > 3 * smallStep);
        // The item's figure leans on its latest answers.
        const ItemMastery improving = SummariseItem(answers({{3000, false}, {3000, true}, {600, true}}), rules);
        const ItemMastery worsening = SummariseItem(answers({{600, true}, {3000, true}, {3000, false}}), rules);
        QVERIFY(improving.unfamiliarity < worsening.unfamiliarity);
        QCOMPARE(improving.errors, 1);
        QCOMPARE(improving.medianMs, qint64(1800));
    }

    // A seed, many draws: the slow item is chosen most, the known one least,
    // and the same seed gives the same items.
    void weightedChoiceFollowsUnfamiliarity()
    {
        const QStringList items = {"slow", "middling", "known", "known2"};
        const QHash<QString, double> u = {{"slow", 0.9}, {"middling", 0.4}, {"known", 0.05}, {"known2", 0.05}};
        auto draws = [&](quint32 seed) {
            WeightedChoice choice(items, u, seed);
            QStringList asked;
            for (int i = 0; i < 3000; ++i) {
                const QString item = choice.next();
                asked << item;
                choice.answer(true, u.value(item)); // the figures stay as they are
            }
            return asked;
        };
        const QStringList asked = draws(7);
        QCOMPARE(draws(7), asked);
        QVERIFY(draws(8) != asked);
        const int slow = int(asked.count("slow")), middling = int(asked.count("middling")),
                  known = int(asked.count("known"));
        QVERIFY2(slow > middling && middling > 2 * known, qPrintable(QStringLiteral("%1 %2 %3").arg(slow).arg(middling).arg(known)));
        QVERIFY(known > 0); // known items still come now and then
    }

    // A miss returns after 2 to 4 other items, whatever the weights say.
    void missReturnsWithinAFewItems()
    {
        for (quint32 seed = 1; seed <= 50; ++seed) {
            QStringList items;
            QHash<QString, double> u;
            for (int i = 0; i < 30; ++i) {
                items << QStringLiteral("i%1").arg(i);
                u.insert(items.last(), 0.5);
            }
            WeightedChoice choice(items, u, seed);
            const QString missed = choice.next();
            choice.answer(false, 1.0);
            int others = 0;
            while (choice.next() != missed && others < 10) {
                choice.answer(true, 0.5);
                ++others;
            }
            QVERIFY2(others >= 2 && others <= 4, qPrintable(QString::number(others)));
        }
    }

    // New items join one at a time while few answered items are weak.
    void newItemsJoinGradually()
    {
        QStringList items;
        for (int i = 0; i < 20; ++i)
            items << QStringLiteral("n%1").arg(i);
        WeightedChoice choice(items, {}, 3);
        QSet<QString> seen;
        for (int i = 0; i < 12; ++i) {
            seen.insert(choice.next());
            choice.answer(true, 0.9); // still weak after every answer
        }
        QCOMPARE(seen.size(), 4);
    }

    // Each lesson opens when the one before is passed; a passed lesson stays
    // passed; the first is always open.
    void unlocking()
    {
        const QList<Lesson> course = {lesson("a", {"g0", "f0"}), lesson("b", {"d0"}), lesson("c", {"s0"})};
        AnswerHistory history;
        auto states = [&] {
            QList<LessonState> out;
            for (const LessonStatus &s : CourseStatus(course, history, 0))
                out << s.state;
            return out;
        };
        QCOMPARE(states(), (QList<LessonState>{LessonState::Open, LessonState::Locked, LessonState::Locked}));
        history["root"]["g0"] = answers({{600, true}, {700, true}});
        QCOMPARE(states(), (QList<LessonState>{LessonState::Open, LessonState::Locked, LessonState::Locked}));
        QCOMPARE(CourseStatus(course, history, 0).first().mastery, 0.5);
        history["root"]["f0"] = answers({{900, false}, {700, true}, {1000, true}});
        QCOMPARE(states(), (QList<LessonState>{LessonState::Passed, LessonState::Open, LessonState::Locked}));
        // Practised directly, the third lesson passes though the second is not.
        history["root"]["s0"] = answers({{600, true}, {600, true}});
        QCOMPARE(states(), (QList<LessonState>{LessonState::Passed, LessonState::Open, LessonState::Passed}));
        // The weakest items: answered ones only, the least known first.
        const QList<WeakItem> weak = WeakestItems(course, history, 10);
        QCOMPARE(weak.size(), 3);
        QCOMPARE(weak.first().item, QString("f0"));
    }

    // A lesson run over a store: answers reach the store with their times and
    // the lesson passes when every item is right under its target twice.
    void lessonRunPassesAndKeepsTimes()
    {
        ProgressStore store{QString()};
        const Lesson l = lesson("z", {"g0", "f0", "d0"});
        LessonRun run(l, &store, store.timedAnswers(), 11);
        for (int i = 0; i < 60 && !run.passed(); ++i)
            run.answer(true, 900);
        QVERIFY(run.passed());
        const AnswerHistory kept = store.timedAnswers();
        QCOMPARE(kept.value("root").size(), 3);
        QCOMPARE(kept.value("root").value("g0").first().ms, qint64(900));
        QCOMPARE(CourseStatus({l}, kept, 0).first().state, LessonState::Passed);
    }

    // The root set comes from the names, one cell per named root.
    void rootSetFromNames()
    {
        const QString legend = QStringLiteral("工\t匚\t\t七\nX\n\n") + QString("\n").repeated(22);
        const QList<RootCell> cells = RootCellsFromLegend(legend);
        QStringList ids;
        for (const RootCell &c : cells)
            ids << c.id();
        QCOMPARE(ids, (QStringList{"a0", "a1", "a3", "b0"}));
    }
};

QTEST_MAIN(CourseTest)
#include "tst_course.moc"
