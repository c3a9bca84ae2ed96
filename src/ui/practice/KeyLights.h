#pragma once
// A transparent layer over the keyboard picture that lights keys (the right
// answer of a practice item), tints whole keys (the progress view) or covers
// the roots printed on them (recall drills). Mouse
// events pass through to what lies beneath.
#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

namespace zu {

class KeyLights : public QWidget {
    Q_OBJECT
public:
    // picture: the keyboard picture's widget; the layer takes its place.
    explicit KeyLights(QWidget *picture);

    void light(const QString &keys);
    QString litKeys() const { return m_lit; }
    void tint(const QHash<QChar, QColor> &tints);
    QHash<QChar, QColor> tints() const { return m_tints; }
    void clear();
    // Covers the roots drawn on each key, keeping its letter and zone number
    // (a root drill asks for recall, not reading); faces: each key's colour.
    void hideRoots(const QHash<QChar, QColor> &faces);
    void showRoots();
    bool rootsHidden() const { return !m_covers.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_lit;
    QHash<QChar, QColor> m_tints;
    QHash<QChar, QColor> m_covers;
    void updateVisibility();
};

} // namespace zu
