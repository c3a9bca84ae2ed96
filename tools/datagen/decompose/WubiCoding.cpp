/*
 * Maps keys to their zone class and position and back through kZones, and builds the fixed-form
 * codes. A class letter is also its zone's first-position key, so class letters go into codes
 * unchanged.
 */
#include "decompose/WubiCoding.h"

namespace zu::datagen {

namespace {
// Zones in key order of their positions 1..5, zone classes g h t y n.
constexpr const char *kZones[5] = {"gfdsa", "hjklm", "trewq", "yuiop", "nbvcx"};
constexpr const char kZoneClass[5] = {'g', 'h', 't', 'y', 'n'};
} // namespace

QChar zoneOfKey(QChar key)
{
    // Scans all 25 keys; z is not in the table, so it yields a null QChar.
    for (int z = 0; z < 5; ++z)
        for (int p = 0; p < 5; ++p)
            if (key == QChar(kZones[z][p]))
                return QChar(kZoneClass[z]);
    return {};
}

int positionOfKey(QChar key)
{
    for (const char *zone : kZones)
        for (int p = 0; p < 5; ++p)
            if (key == QChar(zone[p]))
                return p + 1;
    return 0;
}

QChar keyOf(QChar zoneClass, int position)
{
    for (int z = 0; z < 5; ++z)
        if (zoneClass == QChar(kZoneClass[z]) && position >= 1 && position <= 5)
            return QChar(kZones[z][position - 1]);
    return {};
}

QString characterRootCode(QChar key, const QString &classes)
{
    if (classes.size() < 2)
        return {};
    QString code(key);
    code += classes[0];
    code += classes[1];
    // Only roots of three or more strokes add the last class: "ghtn" on key k gives "kghn".
    if (classes.size() > 2)
        code += classes.back();
    return code;
}

QString keyNameCode(QChar key)
{
    return QString(4, key);
}

QString singleStrokeCode(QChar classLetter)
{
    return QString(2, classLetter) + QStringLiteral("ll");
}

} // namespace zu::datagen
