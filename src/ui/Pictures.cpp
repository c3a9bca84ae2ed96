#include "ui/Pictures.h"

#include "ui/Palette.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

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

QPixmap TabPicture(int selected, qreal dpr)
{
    dpr = qMax<qreal>(dpr, 1);
    QPixmap picture(qRound(kTabPictureWidth * dpr), qRound(kTabPictureHeight * dpr));
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal bottom = kTabPictureHeight - 0.5;
    const QRectF tabs[2] = {QRectF(0.5, 2.5, 86, bottom - 2.5), QRectF(87.5, 2.5, 86, bottom - 2.5)};
    // Unselected tab first, so that the selected one's edges lie on top.
    drawTab(p, tabs[1 - selected], false);
    drawTab(p, tabs[selected], true);

    // The baseline under the unselected tab continues the frame's top edge: the
    // picture's last pixel row, whole pixels wide, at any device pixel ratio.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF &other = tabs[1 - selected];
    const int left = int(std::floor(other.left())), right = int(std::floor(other.right() + 1));
    p.fillRect(QRect(left, kTabPictureHeight - 1, right - left + 1, 1), kFrameColour);
    return picture;
}

QImage SharpImage(const QString &path, qreal dpr)
{
    const QImage plain(path);
    if (dpr <= 1 || plain.isNull())
        return plain;
    QString doubled = path;
    doubled.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
    QImage sharp(doubled);
    if (sharp.isNull())
        return plain;
    if (!qFuzzyCompare(dpr, 2)) {
        // As RGB: Qt 6.4 crashes scaling an indexed picture (the root sheet) smoothly.
        sharp = sharp.convertToFormat(QImage::Format_RGB32)
                    .scaled((QSizeF(plain.size()) * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    sharp.setDevicePixelRatio(dpr);
    return sharp;
}

QIcon WindowIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/apps/zuwubi.png")));
    return icon;
}

} // namespace zu
