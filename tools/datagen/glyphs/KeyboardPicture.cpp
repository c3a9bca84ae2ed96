/*
 * Draws the keyboard picture. It places each letter key at the rectangle KeyFaceRect gives, tinted
 * by its Wubi zone, with the letter, the zone number, a large main root and up to nine smaller
 * roots. Zone and position come from a key's index in kZoneOrder. drawKeyboard walks the three
 * physical rows, takes each key's roots from the KeyRoots row of its letter, and draws the legend
 * last. Drawing happens in picture pixels, with the painter scaled for higher-resolution output.
 */
#include "glyphs/KeyboardPicture.h"

#include "glyphs/RootGlyphs.h"

#include "analysis/KeyPositions.h"

#include <QPainter>
#include <QPainterPath>

namespace zu::datagen {
namespace {

// Keys are drawn in keyboard order; their positions come from keyRect, not from the order here.
constexpr const char *kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};

// Keys in zone order: zone = index / 5 + 1, position = index % 5 + 1.
constexpr char16_t kZoneOrder[] = u"gfdsahjklmtrewqyuiopnbvcx";

struct ZoneColours {
    QColor tint;   // key face
    QColor ink;    // border, zone number, legend
};

const ZoneColours &zoneColours(int zone)
{
    static const ZoneColours colours[] = {
        {QColor(255, 230, 226), QColor(196, 78, 70)},   // 1 横
        {QColor(255, 242, 204), QColor(186, 132, 20)},  // 2 竖
        {QColor(224, 244, 222), QColor(52, 140, 64)},   // 3 撇
        {QColor(222, 236, 252), QColor(50, 104, 184)},  // 4 捺
        {QColor(238, 229, 250), QColor(124, 84, 176)},  // 5 折
    };
    static const ZoneColours none{QColor(236, 238, 240), QColor(130, 136, 142)};
    // Zone 0, which covers z and any non-letter, falls back to grey.
    return zone >= 1 && zone <= 5 ? colours[zone - 1] : none;
}

int zoneOf(QChar key)
{
    const QString order = QString::fromUtf16(kZoneOrder);
    const qsizetype i = order.indexOf(key);
    // Index 7 ('k') gives zone 2, and a key absent from the order gives 0.
    return i < 0 ? 0 : int(i / 5 + 1);
}

QFont latinFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void drawKey(QPainter &p, QChar key, const QList<RootPicture> &roots)
{
    const QRectF r = keyRect(key);
    const ZoneColours &zc = zoneColours(zoneOf(key));

    // Key cap: a darker rim below, the face above it.
    p.setPen(Qt::NoPen);
    // The full rectangle in a lighter ink, with the face inset 2.5 pixels more at the bottom,
    // leaves a rim showing below the face.
    p.setBrush(zc.ink.lighter(150));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(zc.ink, 1));
    p.setBrush(zc.tint);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -2.5), 6, 6);

    // Letter and zone number in the upper right corner.
    p.setPen(QColor(40, 44, 52));
    p.setFont(latinFont(15, true));
    // A 21×17 box inset 3 pixels from the right edge and 2 from the top; the zone number sits just
    // beneath it.
    const QRectF corner(r.right() - 24, r.top() + 2, 21, 17);
    p.drawText(corner, Qt::AlignRight | Qt::AlignVCenter, key.toUpper());
    p.setPen(zc.ink);
    p.setFont(latinFont(11, true));
    const QString zone = zoneNumber(key);
    p.drawText(QRectF(corner.left(), corner.bottom() - 1, corner.width(), 13), Qt::AlignRight | Qt::AlignVCenter,
               zone.isEmpty() ? QString() : zone);

    // Only z has no roots, so it alone gets the label; any other key with an empty list stays
    // bare.
    if (roots.isEmpty()) {
        if (key == u'z') {
            p.setPen(zc.ink);
            p.setFont(rootFont(11));
            p.drawText(r.adjusted(2, 24, -2, -8), Qt::AlignCenter, QStringLiteral("学习键"));
        }
        return;
    }

    // The main root large in the upper left corner, the others below it in rows.
    drawRoot(p, roots.first(), QRectF(r.left() + 3, r.top() + 3, kMainRootBox, kMainRootBox), kMainRootInk, true);
    // Four a row at 12 pixels while two rows hold them, else five at 11.
    const QList<RootPicture> others = roots.mid(1);
    // drawKeyboard passes at most kRootColumns = 10 roots, so there are at most nine others. Eight
    // fit two rows of four at 12 pixels; nine need five a row at 11, which is still two rows.
    const int perRow = others.size() <= 8 ? 4 : 5;
    const double em = perRow == 4 ? 12.0 : 11.0;
    // The gap spreads the row across the key's width less 2 pixels on each side.
    const double gap = (r.width() - 4 - perRow * em) / (perRow - 1);
    for (qsizetype i = 0; i < others.size(); ++i) {
        const double x = r.left() + 2 + double(i % perRow) * (em + gap);
        const double y = r.top() + 33 + double(i / perRow) * (em + 1);
        drawRoot(p, others[i], QRectF(x, y, em, em), QColor(30, 30, 30));
    }
}

void drawLegend(QPainter &p)
{
    // Fixed coordinates inside the 653×212 picture, to the right of the bottom row.
    const QRectF box(534, 143, 112, 64);
    p.setPen(QColor(60, 66, 76));
    p.setFont(rootFont(12, true));
    p.drawText(QRectF(box.left(), box.top(), box.width(), 18), Qt::AlignCenter, QStringLiteral("五笔字型 86 版"));
    p.setFont(rootFont(10));
    p.drawText(QRectF(box.left(), box.top() + 17, box.width(), 14), Qt::AlignCenter,
               QStringLiteral("区号 = 起笔 + 位号"));
    const QString strokes = QStringLiteral("横竖撇捺折");
    const double chip = box.width() / 5;
    for (int z = 1; z <= 5; ++z) {
        const QRectF c(box.left() + (z - 1) * chip + 1, box.top() + 36, chip - 2, 24);
        p.setPen(QPen(zoneColours(z).ink, 1));
        p.setBrush(zoneColours(z).tint);
        p.drawRoundedRect(c, 4, 4);
        p.setPen(QColor(40, 44, 52));
        p.setFont(rootFont(11));
        p.drawText(c, Qt::AlignCenter, QString::number(z) + strokes[z - 1]);
    }
}

} // namespace

QPointF keyLinePoint(QChar key)
{
    // The key line end is in twips; after subtracting kKeyboardOrigin, dividing by 15 gives
    // picture pixels.
    const QPoint end = KeyLineEnd(QString(key)) - kKeyboardOrigin;
    return QPointF(end) / 15.0;
}

QRectF keyRect(QChar key)
{
    return KeyFaceRect(key);
}

QString zoneNumber(QChar key)
{
    const qsizetype i = QString::fromUtf16(kZoneOrder).indexOf(key);
    if (i < 0)
        return {};
    // Position counts from 1 within each group of five: 'h' at index 5 gives "21", and 'x' at
    // index 24 gives "55".
    return QString::number(i / 5 + 1) + QString::number(i % 5 + 1);
}

QImage drawKeyboard(const KeyRoots &roots, int scale)
{
    QImage picture(kKeyboardWidth * scale, kKeyboardHeight * scale, QImage::Format_RGB32);
    picture.fill(QColor(246, 248, 250));
    QPainter p(&picture);
    // Every coordinate below stays in picture pixels; the scale alone doubles the drawing at scale
    // 2.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const char *row : kRows)
        for (const char *c = row; *c; ++c) {
            const QChar key = QChar::fromLatin1(*c);
            // 'z' maps to row 25, which is outside the 25 rows, so it gets an empty list.
            const int r = keyRow(key);
            drawKey(p, key, r < kRootKeys ? roots[size_t(r)].mid(0, kRootColumns) : QList<RootPicture>());
        }
    drawLegend(p);
    return picture;
}

} // namespace zu::datagen
