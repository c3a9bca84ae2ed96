#include "analysis/KeyPositions.h"

namespace zu {
namespace {

struct KeyRow {
    QLatin1StringView letters;
    int firstX;        // twips of the row's first key
    int step;          // twips from one key to the next
    int y;
    double faceWidth;  // pixels of a key's face on the picture
};

// The upper row is drawn slightly narrower than the two below it.
constexpr KeyRow kRows[] = {
    {QLatin1StringView("qwertyuiop"), 800, 960, 5100, 60.0},
    {QLatin1StringView("asdfghjkl"), 1100, 1000, 6150, 62.0},
    {QLatin1StringView("zxcvbnm"), 1600, 1000, 7200, 62.0},
};
constexpr double kKeyFaceHeight = 66.0;

} // namespace

int KeyX(const QString &key)
{
    if (key.size() != 1)
        return 0;
    for (const KeyRow &row : kRows) {
        const qsizetype i = row.letters.indexOf(key.front());
        if (i >= 0)
            return row.firstX + int(i) * row.step;
    }
    return 0;
}

int KeyY(const QString &key)
{
    if (kRows[0].letters.contains(key))
        return kRows[0].y;
    if (kRows[1].letters.contains(key))
        return kRows[1].y;
    return kRows[2].y;
}

QPoint KeyLineEnd(const QString &key)
{
    return QPoint(KeyX(key) + 240, KeyY(key)); // 240 twips from KeyX to the key's middle
}

QRectF KeyFaceRect(QChar key)
{
    for (const KeyRow &row : kRows) {
        if (!row.letters.contains(key))
            continue;
        const QPointF centre = QPointF(KeyLineEnd(QString(key)) - kKeyboardOrigin) / 15.0;
        return QRectF(centre.x() - row.faceWidth / 2, centre.y() - kKeyFaceHeight / 2, row.faceWidth,
                      kKeyFaceHeight);
    }
    return {};
}

} // namespace zu
