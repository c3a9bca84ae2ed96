#pragma once
// Which item of a lesson comes next: drawn with a weight that grows with the
// item's unfamiliarity, so that slow and missed items come most often and
// known ones now and then. Two rules on top of the draw:
//  - a missed item returns after 2 to 4 other items, whatever the draw;
//  - items never answered join one at a time, while fewer than a few answered
//    items are still weak (unfamiliarity above one half).
// Draws come from a seeded generator: the same seed and answers give the
// same items.
#include <QHash>
#include <QString>
#include <QStringList>

#include <random>
#include <vector>

namespace zu::practice {

struct ChoiceRules {
    int missMin = 2;           // other items before a missed one returns, at least
    int missMax = 4;           // … and at most
    int weakLimit = 4;         // weak items before no new item joins
    double weakAbove = 0.5;    // an unfamiliarity above this is weak
    double floorWeight = 0.03; // a known item's weight, so that it still comes now and then
};

class WeightedChoice {
public:
    // items in the order new ones join; unfamiliarity of the items answered
    // before (the others are new).
    WeightedChoice(QStringList items, const QHash<QString, double> &unfamiliarity, quint32 seed,
                   ChoiceRules rules = {});

    // The item to ask now; empty without items. Asking again before an
    // answer gives the same item.
    QString next();
    // The answer to the current item and its new unfamiliarity.
    void answer(bool right, double unfamiliarity);

    double unfamiliarity(const QString &item) const;
    bool answered(const QString &item) const;
    const QStringList &items() const { return m_items; }

private:
    int choose();

    QStringList m_items;
    QHash<QString, int> m_index;
    std::vector<double> m_unfamiliarity;
    std::vector<bool> m_answered;
    std::vector<qint64> m_returnAt; // the turn a missed item is due back; -1: none
    qint64 m_turn = 0;
    int m_pending = -1;
    int m_last = -1;
    ChoiceRules m_rules;
    std::mt19937 m_random;
};

} // namespace zu::practice
