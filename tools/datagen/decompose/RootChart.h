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
// the roots it encloses (囗 = "hn*g": the closing stroke comes last). A pattern
// may end in '&' (the form occurs only within a compound: 𦍌 under 丷), in '?' (a rare way of writing the form, chosen only when nothing
// commoner fits), in '>c' (the stroke Wubi counts as the form's last for the
// identification code when it is not the last written: 力 刀 九 方 end in 乙),
// and in ':letters' (cnchar-order's stroke kinds, which tell apart forms of one
// key with the same classes: 了 eg, 凵 bf, 阝 wf, 卩 rf).
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace zu::datagen {

struct RootForm {
    QString text;         // the form as a character Noto CJK can draw
    QStringList patterns; // accepted stroke-class orders, g h t y n, '*' = gap
};

struct ParsedPattern {
    QString pre;     // strokes written first
    QString post;    // an enclosing form's closing strokes; empty otherwise
    QString letters; // cnchar-order stroke kinds of pre + post; empty when not given
    QChar last;      // the identification code's last stroke, when overridden
    bool rare = false;
    bool compoundOnly = false; // '&': the form occurs only as a part of a compound

    QString classes() const { return pre + post; }
};
ParsedPattern parsePattern(const QString &pattern);

struct RootChartEntry {
    QString root;          // the cell's root as text (its first form)
    QStringList variants;  // further forms sharing the cell
    QChar key;             // 'a'..'y'
    int column = 0;        // 0..9; column 0 is the key's main root
    QString strokes;       // the root's stroke classes as 一丨丿丶乙 text
    bool characterRoot = false; // a character of its own, coded as a character root
    QList<RootForm> forms; // the root and its variants with their patterns
    // For a root that no Unicode character draws as it looks in the chart: a
    // character of hanzi-writer-data and the strokes of it that show the root.
    // root is then a stand-in for reports.
    QString sampleChar;
    QList<int> sampleStrokes;

    bool keyName() const { return column == 0; }
};

// A component that Wubi splits against writing order (非 = 三 刂 三): its
// stroke classes and, for each of its roots in reading order, the root's text
// and the component's strokes that belong to it.
struct RootCompound {
    QString text;
    QString pattern;
    QList<QPair<QString, QList<int>>> parts;
};
const QList<RootCompound> &rootCompounds();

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
