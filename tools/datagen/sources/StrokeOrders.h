#pragma once
// Stroke orders from the npm package cnchar-order: for about 6,900 characters a
// string of letters, one per stroke in writing order, each letter a stroke kind.
#include <QHash>
#include <QString>

namespace zu::datagen {

// The five stroke classes of the finder and of Wubi: 一 丨 丿 丶 乙.
enum class StrokeClass : char { Heng = 'g', Shu = 'h', Pie = 't', Dian = 'y', Zhe = 'n' };

QChar strokeClassChar(StrokeClass c); // 一 丨 丿 丶 乙
// The class of one stroke-kind letter: j i → 一; f g → 丨; s → 丿; k l d → 丶;
// every other letter (a stroke with a turn) → 乙.
StrokeClass strokeClassOfLetter(QChar letter);

struct StrokeOrders {
    QHash<QString, QString> letters; // character → stroke-kind letters
    int malformedEntries = 0;

    // The stroke classes of a character as 一丨丿丶乙 text; empty when unknown.
    QString classes(const QString &ch) const;
};

// Reads cnchar-order's bundled table from its script file, with the strokes of
// the 31 GB 2312 components the package lacks (丨 氵 辶 …) added. Throws
// std::runtime_error when the file cannot be read or holds no table.
StrokeOrders loadStrokeOrders(const QString &scriptPath);

} // namespace zu::datagen
