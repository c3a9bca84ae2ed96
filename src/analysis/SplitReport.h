#pragma once
// One character's line of the decomposition report (reports/decomposition.tsv,
// written by the data compiler and compiled into the program): which of the
// character's strokes each coded root takes, and the notes that flag a split
// as uncertain or as a code exception.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace zu {

struct SplitLine {
    bool found = false;
    QString rootString;           // the root string the split codes ("k0h7")
    QList<QList<int>> rootStrokes; // per root, the 0-based indices of its strokes in writing order
    QStringList flags;            // the report's notes, empty for a sure split
};

// A report read once, its lines by character: a header line naming its
// tab-separated columns (char, root_string, strokes, flag; others are ignored,
// so columns may be added), then one line per character; roots separated by
// '/', stroke indices by ',', notes by "; ". A report whose header lacks a
// column has no lines.
class SplitReport {
public:
    explicit SplitReport(const QString &report = QString());
    // c's line; not found when c has none.
    SplitLine line(const QString &c) const { return m_lines.value(c); }

private:
    QHash<QString, SplitLine> m_lines;
};

// The strokes of c in a stroke table ("的#丿丨乙一一丿乙丶*\r\n" …): the text
// between "c#" and '*' on c's line; empty when c has no line.
QString StrokesOf(const QString &strokeTable, const QString &c);

} // namespace zu
