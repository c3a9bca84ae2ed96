/*
 * Each setter replaces one of three key sets whole (lit letters, tints, covers) and then lets
 * updateVisibility decide whether the layer shows and repaint it. paintEvent draws the three sets
 * in a fixed order: covers first, then half-transparent tints, then lit outlines on top, so a lit
 * key stays visible over its tint or cover.
 */
#include "ui/practice/KeyLights.h"

#include "analysis/KeyPositions.h"

#include <QPainter>

namespace zu {

// The layer is made a sibling of the picture, not its child, and copies the picture's geometry
// once here; it stays hidden until some key set is given.
KeyLights::KeyLights(QWidget *picture) : QWidget(picture->parentWidget())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(picture->geometry());
    hide();
}

void KeyLights::light(const QString &keys)
{
    m_lit = keys;
    updateVisibility();
}

void KeyLights::tint(const QHash<QChar, QColor> &tints)
{
    m_tints = tints;
    updateVisibility();
}

void KeyLights::clear()
{
    // Only lit keys and tints are dropped here; covers stay until showRoots, so a recall drill
    // keeps its keyboard covered across clear().
    m_lit.clear();
    m_tints.clear();
    updateVisibility();
}

void KeyLights::hideRoots(const QHash<QChar, QColor> &faces)
{
    m_covers = faces;
    updateVisibility();
}

void KeyLights::showRoots()
{
    m_covers.clear();
    updateVisibility();
}

void KeyLights::updateVisibility()
{
    // The layer is shown only while at least one of the three sets holds something, so an empty
    // layer never sits over the picture.
    setVisible(!m_lit.isEmpty() || !m_tints.isEmpty() || !m_covers.isEmpty());
    update();
}

void KeyLights::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The layer has the picture's place and size, and the picture is shown 1:1.
    QFont letterFont = font();
    letterFont.setBold(true);
    letterFont.setPixelSize(15);
    p.setFont(letterFont);
    for (auto it = m_covers.cbegin(); it != m_covers.cend(); ++it) {
        const QRectF face = KeyFaceRect(it.key());
        p.setPen(Qt::NoPen);
        p.setBrush(it.value());
        p.drawRoundedRect(face.adjusted(2, 2, -2, -4), 5, 5);
        p.setPen(QColor(60, 64, 72));
        p.drawText(face.adjusted(0, 4, 0, -4), Qt::AlignCenter, QString(it.key().toUpper()));
    }
    for (auto it = m_tints.cbegin(); it != m_tints.cend(); ++it) {
        QColor fill = it.value();
        fill.setAlpha(120);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(KeyFaceRect(it.key()).adjusted(1, 1, -1, -3), 6, 6);
    }
    for (const QChar key : m_lit) {
        // Lit keys are lowered before the lookup, so "AB" and "ab" light the same keys; a letter
        // with an empty face rect is skipped, which the cover and tint loops do not check.
        const QRectF face = KeyFaceRect(key.toLower());
        if (face.isEmpty())
            continue;
        p.setPen(QPen(QColor(255, 110, 0), 3));
        p.setBrush(QColor(255, 220, 0, 90));
        p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -3), 6, 6);
    }
}

} // namespace zu
