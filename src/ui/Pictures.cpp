#include "ui/Pictures.h"

#include "ui/Palette.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace zu {
namespace {

// The two tabs share the header's width; the selected one is open at the
// bottom, where it joins the finder panel.
void drawTab(QPainter &p, const QRectF &box, bool selected)
{
    const qreal r = 4;
    QPainterPath outline;
    outline.moveTo(box.left(), box.bottom());
    outline.lineTo(box.left(), box.top() + r);
    outline.quadTo(box.left(), box.top(), box.left() + r, box.top());
    outline.lineTo(box.right() - r, box.top());
    outline.quadTo(box.right(), box.top(), box.right(), box.top() + r);
    outline.lineTo(box.right(), box.bottom());

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    if (selected) {
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, kPanelColour);
    } else {
        fill.setColorAt(0, QColor(236, 241, 246));
        fill.setColorAt(1, QColor(218, 226, 234));
    }
    p.fillPath(outline, fill);
    p.setPen(QPen(kFrameColour, 1));
    p.drawPath(outline);
    if (selected) {
        // A coloured rim on top marks the open tab.
        p.setPen(QPen(QColor(255, 128, 0), 2));
        p.drawLine(QPointF(box.left() + r, box.top() + 1), QPointF(box.right() - r, box.top() + 1));
    }
}

} // namespace

QPixmap TabPicture(int selected)
{
    QPixmap picture(kTabPictureWidth, kTabPictureHeight);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal bottom = kTabPictureHeight - 0.5;
    const QRectF tabs[2] = {QRectF(0.5, 2.5, 86, bottom - 2.5), QRectF(87.5, 2.5, 86, bottom - 2.5)};
    // Unselected tab first, so that the selected one's edges lie on top.
    drawTab(p, tabs[1 - selected], false);
    drawTab(p, tabs[selected], true);

    // The baseline under the unselected tab continues the frame's top edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kFrameColour, 1));
    const QRectF &other = tabs[1 - selected];
    p.drawLine(QPointF(other.left(), kTabPictureHeight - 1), QPointF(other.right() + 1, kTabPictureHeight - 1));
    return picture;
}

QIcon WindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const qreal s = size;
        QLinearGradient fill(0, 0, 0, s);
        fill.setColorAt(0, QColor(255, 152, 40));
        fill.setColorAt(1, QColor(230, 100, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);

        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setBold(true);
        font.setPixelSize(int(s * 0.72));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, -s * 0.04, s, s), Qt::AlignCenter, QStringLiteral("五"));
        p.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace zu
