/*
 * Draws an overlay the size of the keyboard picture. Keys given to tint() get translucent filled
 * faces, and keys given to light() are drawn on top of them with outlined faces. Each setter
 * stores its set, shows the layer while either set is non-empty, and repaints. clear() empties
 * both sets and hides the layer.
 */
#include "ui/KeyLights.h"

#include "analysis/KeyPositions.h"

#include <QPainter>

namespace zu {

// The layer is a sibling of the picture with the same geometry, so key rectangles map onto the
// picture directly. It starts hidden until a key is lit or tinted.
KeyLights::KeyLights(QWidget *picture) : QWidget(picture->parentWidget())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(picture->geometry());
    hide();
}

void KeyLights::light(const QString &keys)
{
    m_lit = keys;
    setVisible(!m_lit.isEmpty() || !m_tints.isEmpty());
    update();
}

void KeyLights::tint(const QHash<QChar, QColor> &tints)
{
    m_tints = tints;
    setVisible(!m_lit.isEmpty() || !m_tints.isEmpty());
    update();
}

void KeyLights::clear()
{
    m_lit.clear();
    m_tints.clear();
    hide();
}

void KeyLights::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The layer has the picture's place and size, and the picture is shown 1:1.
    for (auto it = m_tints.cbegin(); it != m_tints.cend(); ++it) {
        QColor fill = it.value();
        fill.setAlpha(120);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(KeyFaceRect(it.key()).adjusted(1, 1, -1, -3), 6, 6);
    }
    for (const QChar key : m_lit) {
        // Lit keys are looked up in lower case, so "A" and "a" light the same face. Characters
        // without a face give an empty rectangle and are skipped.
        const QRectF face = KeyFaceRect(key.toLower());
        if (face.isEmpty())
            continue;
        p.setPen(QPen(QColor(255, 110, 0), 3));
        p.setBrush(QColor(255, 220, 0, 90));
        p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -3), 6, 6);
    }
}

} // namespace zu
