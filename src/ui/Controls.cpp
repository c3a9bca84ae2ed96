/*
 * Implements the small widgets: a plain-text label that sizes to its caption and reports left
 * clicks, an image label sized to its picture, a line widget placed over its own bounding box, a
 * filled rectangle, and a strip that paints a kept image.
 */
#include "ui/Controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zu {

AutoLabel::AutoLabel(QWidget *parent, bool autoSize) : QLabel(parent), m_autoSize(autoSize)
{
    // Plain text keeps captions from being read as rich-text markup.
    setTextFormat(Qt::PlainText);
}

void AutoLabel::setText(const QString &text)
{
    QLabel::setText(text);
    if (!m_autoSize)
        return;
    adjustSize();
    if (text.isEmpty())
        resize(0, height()); // an empty caption takes no room and shows no background
}

void AutoLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A click is a left-button release still inside the label, so dragging off before releasing
    // emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ImageBox::ImageBox(QWidget *parent, bool stretch) : QLabel(parent), m_stretch(stretch)
{
    setScaledContents(stretch);
}

void ImageBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    setPixmap(picture);
    // The size is device-independent: a 100x100-pixel pixmap with a device pixel ratio of 2 takes
    // 50x50.
    if (!m_stretch && !picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
}

LineControl::LineControl(QWidget *parent, const QColor &colour, int width)
    : QWidget(parent), m_colour(colour), m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setLine(const QLineF &line)
{
    m_line = line;
    // Cover the line's bounding box with room for the pen on every side.
    const int margin = m_width;
    const QRectF box = QRectF(line.p1(), line.p2()).normalized();
    // Example: width 2, line (10,20)-(30,20): a box at 10,20 of 20x0 gives geometry (8,18) of
    // 25x5; the extra pixel keeps the far end inside.
    setGeometry(int(std::floor(box.left())) - margin, int(std::floor(box.top())) - margin,
                int(std::ceil(box.width())) + 2 * margin + 1, int(std::ceil(box.height())) + 2 * margin + 1);
    update();
}

void LineControl::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(m_colour, m_width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    if (m_line.dx() != 0 && m_line.dy() != 0)
        p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel pen draws on the pixel row or column of its coordinate.
    const QPointF offset = QPointF(pos()) - (m_width % 2 ? QPointF(0.5, 0.5) : QPointF());
    p.drawLine(m_line.translated(-offset));
}

ShapeBox::ShapeBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::setFillColour(const QColor &colour)
{
    m_fill = colour;
    update();
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_fill);
}

StripPicture::StripPicture(QWidget *parent, QSize size)
    : QWidget(parent), m_image(size, QImage::Format_RGB32)
{
    resize(size);
    m_image.fill(Qt::white);
}

void StripPicture::clear()
{
    m_image.fill(Qt::white);
    update();
}

void StripPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Filling first keeps any area outside the image white.
    p.fillRect(rect(), Qt::white);
    // The glyph copies stay bitmaps; on a scaled screen they are scaled smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, m_image);
}

} // namespace zu
