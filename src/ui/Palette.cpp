#include "ui/Palette.h"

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

} // namespace zu
