#include "ui/Palette.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace zu {

QFont SongFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("SimSun"),
                      QStringLiteral("Noto Serif CJK")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool FontsDraw(const QFont &font, const QString &c)
{
    const QList<uint> ucs = c.toUcs4();
    if (ucs.size() != 1)
        return false;
    for (const QString &family : font.families()) {
        // A family that is not installed would be replaced by some other font,
        // whose glyphs say nothing about the configured ones.
        if (!QFontDatabase::hasFamily(family))
            continue;
        QFont one(font);
        one.setFamilies({family});
        if (QFontMetrics(one).inFontUcs4(ucs.front()))
            return true;
    }
    return false;
}

} // namespace zu
