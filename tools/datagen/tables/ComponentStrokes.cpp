#include "tables/ComponentStrokes.h"

#include <QHash>

namespace zu::datagen {

QString componentStrokes(const QString &ch)
{
    // cnchar-order lists whole characters only, so the components that GB 2312
    // also encodes as characters of their own have no entry there. Their
    // strokes are those the same component is written with inside the
    // characters built on it (氵 in 江, 辶 in 这, 丬 in 将 …), in the classes of
    // the national stroke-order standard (提 counts as 一, 竖钩 as 丨, every
    // turning stroke as 乙). No package holds this small table.
    static const QHash<QString, QString> strokes{
        {"丨", "丨"},     {"丶", "丶"},       {"丿", "丿"},     {"丬", "丶一丨"},
        {"亠", "丶一"},   {"冖", "丶乙"},     {"冫", "丶一"},   {"刂", "丨丨"},
        {"匚", "一乙"},   {"卩", "乙丨"},     {"夂", "丿乙丶"}, {"宀", "丶丶乙"},
        {"屮", "乙丨丿"}, {"廴", "乙丶"},     {"彐", "乙一一"}, {"彡", "丿丿丿"},
        {"彳", "丿丿丨"}, {"忄", "丶丶丨"},   {"扌", "一丨一"}, {"氵", "丶丶一"},
        {"灬", "丶丶丶丶"}, {"犭", "丿乙丿"}, {"疒", "丶一丿丶一"}, {"礻", "丶乙丨丶"},
        {"纟", "乙乙一"}, {"艹", "一丨丨"},   {"衤", "丶乙丨丿丶"}, {"讠", "丶乙"},
        {"辶", "丶乙丶"}, {"阝", "乙丨"},     {"饣", "丿乙乙"},
    };
    return strokes.value(ch);
}

} // namespace zu::datagen
