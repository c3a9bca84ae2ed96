#pragma once
// What a miss teaches: every root of the character with the key that carries
// it (from the root table, never from the code's letters), the identification
// code with its reason (last stroke × shape), the full code beside the
// shortest one and its kind (一级/二级/三级简码), and the first letter the
// learner got wrong.
#include "data/ProgramData.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zu::practice {

struct RootOnKey {
    QString name; // the root as the root sheet names it ("月"); its pair when unnamed
    QChar key;    // the key that carries it
};

struct MissExplanation {
    QString character;
    QList<RootOnKey> roots;
    QString fullCode;
    QString shortestCode;
    QString shortestKind;   // "一级简码", "二级简码", "三级简码" or "全码"
    QChar identification;   // the identification code's letter; null when the code has none
    QString identificationReason; // "末笔 丶(4) × 杂合型(3)"
    QString typed;
    int wrongAt = -1;       // the first letter of typed that is wrong; -1 when none (too short, skipped)

    // "有 = 𠂇 D + 月 E + 识别码 F（…）"
    QString splitLine() const;
    // "全码 def · 一级简码 e"
    QString codeLine() const;
};

// The code kinds by length: 1 一级简码, 2 二级简码, 3 三级简码, else 全码.
QString ShortCodeKind(int length);

// The reason of an identification letter: its zone is the last stroke, its
// place in the zone the shape (1 左右, 2 上下, 3 杂合). Empty for a letter
// that is not one of the 15 identification keys.
QString IdentificationReason(QChar letter);

// legend: the root sheet's names. typed may be empty (skipped).
MissExplanation ExplainMiss(const ProgramData &data, const QString &legend, const QString &character,
                            const QString &typed);

} // namespace zu::practice
