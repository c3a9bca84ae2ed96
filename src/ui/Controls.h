#pragma once
// Small widgets for the kinds of control the window is drawn with that Qt has
// no widget for: labels that take the size of their caption and can be clicked,
// images, lines, the filled rectangle and the component strip.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QPixmap>
#include <QWidget>

namespace zu {

// A label that can be clicked. With autoSize on it takes the size of its caption
// whenever the caption is set through this class.
class AutoLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoLabel(QWidget *parent, bool autoSize = true);

    // Hides QLabel::setText so that an auto-sized label follows its caption.
    void setText(const QString &text);
    bool autoSize() const { return m_autoSize; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_autoSize;
};

// An image control. Stretched images keep their design size and scale the
// picture into it; the others take the size of the picture they are given.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    ImageBox(QWidget *parent, bool stretch);
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }

private:
    QPixmap m_picture;
    bool m_stretch;
};

// A straight line between two points given in the coordinates of the parent
// (the window). The widget covers the line's bounding box and lets mouse events
// through to what lies beneath.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget *parent, const QColor &colour, int width);

    void setLine(const QLineF &line);
    QLineF line() const { return m_line; }
    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }
    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLineF m_line;
    QColor m_colour;
    int m_width;
};

// A filled rectangle without a border.
class ShapeBox : public QWidget {
    Q_OBJECT
public:
    explicit ShapeBox(QWidget *parent);
    void setFillColour(const QColor &colour);
    QColor fillColour() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
};

// The component strip: a picture of its own size that keeps what is drawn on
// it. Painting goes into image(); update() shows it.
class StripPicture : public QWidget {
    Q_OBJECT
public:
    explicit StripPicture(QWidget *parent, QSize size);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // Removes everything drawn: the strip is white again.
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace zu
