#pragma once
// What the drills ask: the roots of the keyboard (by zone) with the keys'
// mnemonic verses, and the character levels.
#include "data/CharLists.h"
#include "data/ExtensionFiles.h"
#include "data/ProgramData.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace zu::practice {

// ---- Roots --------------------------------------------------------------------

// The 25 root keys in zone order: zone z (1 横 … 5 折) holds keys 5(z-1) to
// 5z-1, from the middle of the keyboard outwards.
inline const QString kZoneKeys = QStringLiteral("gfdsahjklmtrewqyuiopnbvcx");
inline const QString kZoneNames = QStringLiteral("横竖撇捺折");

// 1..5 for a root key, 0 for anything else.
int KeyZone(QChar key);

// A root drill item: the root in column `column` of key `key`'s row of the
// root sheet ("g0" is 王, the main root of G).
struct RootCell {
    QChar key;
    int column = 0;
    QString id() const { return key + QString::number(column); }
    static RootCell fromId(const QString &id);
};

// The cells of the root sheet that hold a root (an unused cell is white).
QList<RootCell> RootCells(const QImage &rootSheet, int cellSize, int columns);

// The drill's items for zone 1..5, or all 25 keys for zone 0: each key's main
// root first (keys in zone order), then the other roots key by key.
QStringList RootDrillItems(const QList<RootCell> &cells, int zone);

// The key's mnemonic verse (字根口诀), empty for a key without roots.
QString KeyVerse(QChar key);

// ---- Characters ---------------------------------------------------------------

struct CharLevel {
    QString title;
    QStringList chars;
};

// The character of code-order index i.
QString CodeOrderChar(const CharLists &lists, int index);

// The 6,764 characters in the finder's frequency order: the stroke table's
// order (commonest first), then the characters it lacks in code order.
QStringList FrequencyOrder(const QString &strokeTable, const CharLists &lists);

// The levels offered by the character drill, in this order: the 25 key-name
// characters (the key's main root, coded as the key four times), the
// one-letter and the two-letter simple-code characters (in the order of their
// codes on the keyboard's zones), and the frequency order in steps of 100.
QList<CharLevel> CharacterLevels(const ProgramData &data, const QStringList &frequencyOrder);

// The learner's own list: the characters of text that have a code (the 6,764
// and those of the extension), each once, in the order given; leftOut counts
// the other characters (not spaces, not line ends).
struct OwnList {
    QStringList chars;
    int leftOut = 0;
};
OwnList ParseOwnList(const QString &text, const CharLists &lists, const ExtensionTable &extension = {});

} // namespace zu::practice
