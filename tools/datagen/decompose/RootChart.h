#pragma once
// The Wubi 86 root chart as data: for each key a..y its roots in a fixed order,
// the key's main root first, at most ten cells a key. A cell holds one root and
// the written variants that share its place (扌 beside 手 would not: they look
// different on the sheet; 艹 and 卄 do).
//
// Every written form carries its stroke classes in writing order, as the letters
// of the five classes: g 一, h 丨, t 丿, y 丶, n 乙. A form may have several
// accepted orders ("土=ghg/hgg": the 土 under 日 in 里 is written 丨一一). A '*'
// in a pattern marks an enclosing form: the strokes after it are written after
// the roots it encloses (囗 = "hn*g": the closing stroke comes last).
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace zu::datagen {

struct RootForm {
    QString text;         // the form as a character Noto CJK can draw
    QStringList patterns; // accepted stroke-class orders, g h t y n, '*' = gap
};

struct RootChartEntry {
    QString root;          // the cell's root as text (its first form)
    QStringList variants;  // further forms sharing the cell
    QChar key;             // 'a'..'y'
    int column = 0;        // 0..9; column 0 is the key's main root
    QString strokes;       // the root's stroke classes as 一丨丿丶乙 text
    bool characterRoot = false; // a character of its own, coded as a character root
    QList<RootForm> forms; // the root and its variants with their patterns

    bool keyName() const { return column == 0; }
};

// The whole chart, key by key, column by column.
const QList<RootChartEntry> &rootChart();

// The cell whose root or variant is text; nullptr when none.
const RootChartEntry *findRoot(const QString &text);
// The cell at key and column; nullptr when that cell is blank.
const RootChartEntry *rootAt(QChar key, int column);

// The five single strokes by class letter g h t y n: 一 丨 丿 丶 乙.
const RootChartEntry *singleStrokeRoot(QChar classLetter);

// Stroke-class letters g h t y n ↔ the class characters 一丨丿丶乙.
QString classLettersToText(const QString &letters);
QString classTextToLetters(const QString &text);

// The key of the first position of a stroke class's zone: g h t y n for
// 一 丨 丿 丶 乙 (the letters are the same by design).
inline QChar zoneFirstKey(QChar classLetter) { return classLetter; }

} // namespace zu::datagen
