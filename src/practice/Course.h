#pragma once
// The course: lessons a beginner follows top to bottom, from the keyboard
// itself to articles. Each lesson has its items (keys, roots, characters,
// phrases; none for type-along), a target time per item and a teaching card.
// A lesson is passed when every item is (see Mastery.h); the next one opens
// then. Any lesson can still be practised directly.
#include "practice/DrillItems.h"
#include "practice/Mastery.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace zu {
class PhraseTable;
}

namespace zu::practice {

// Splits: the split drill's characters (their roots typed one key at a time).
enum class LessonKind { Keys, Roots, Characters, Phrases, TypeAlong, Splits };

// The drill name an item kind is stored under: answers to the same character
// count for every lesson that holds it.
QString DrillOf(LessonKind kind);

struct Lesson {
    QString id;        // kept in the settings and printed by --progress
    QString title;
    LessonKind kind = LessonKind::Characters;
    QStringList items; // root cells ("g0"), keys ("g"), characters or phrases
    qint64 targetMs = 0;
    QString teaching;  // what the lesson's items are
    QString example;   // a character or phrase worked through on the card
    int minimumTyped = 0; // type-along: characters of a sitting that passes it
};

struct CourseSources {
    const ProgramData *data = nullptr;
    QStringList frequencyOrder;   // the 6,764 characters, commonest first
    QList<RootCell> rootCells;    // every root of the root chart
    QString rootLegend;           // the root sheet's names (for the character roots)
    const PhraseTable *phrases = nullptr; // none: no phrase lessons
    TargetTimes targets;
};

// The lessons in order: the keyboard; roots zone by zone, the main roots
// mixed, all roots; the key-name characters; the character roots; the
// one-letter simple codes; the two-letter ones by zone of their first key;
// common characters in steps of 100 up to 1,500; two-, three- and longer
// phrases; sentences and articles typed along.
QList<Lesson> BuildCourse(const CourseSources &sources);

// The characters that are roots themselves (成字字根): the named roots of the
// chart that are characters, other than the key-name characters.
QStringList CharacterRoots(const QList<RootCell> &cells, const QString &legend, const ProgramData &data,
                           const QStringList &keyNames);

// The root set of the chart from the root sheet's names: each named cell.
QList<RootCell> RootCellsFromLegend(const QString &legend);

enum class LessonState { Locked, Open, Passed };

struct LessonStatus {
    LessonState state = LessonState::Locked;
    int items = 0;
    int passedItems = 0;
    double mastery = 0; // 0..1: passed items' share, or 1 for a passed type-along lesson
};

// A lesson's items summarised under its target time.
QHash<QString, ItemMastery> LessonMastery(const Lesson &lesson, const AnswerHistory &history);

// Each lesson's state: passed when every item is (type-along: a sitting of
// lesson.minimumTyped characters or more at 95% or better, given as
// typedAlong, the longest such sitting's characters); the first lesson and
// each one after a passed lesson are open; the others locked.
QList<LessonStatus> CourseStatus(const QList<Lesson> &lessons, const AnswerHistory &history, int typedAlong);

// The n items of a lesson (or of all lessons given) least known: most
// unfamiliar first, only items answered at least once.
struct WeakItem {
    QString drill;
    QString item;
    ItemMastery mastery;
};
QList<WeakItem> WeakestItems(const QList<Lesson> &lessons, const AnswerHistory &history, int n);

QString LessonStateName(LessonState state);

} // namespace zu::practice
