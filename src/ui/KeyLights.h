#pragma once
// A transparent layer over the keyboard picture that lights keys (the right
// answer of a practice item) or tints whole keys (the progress view). Mouse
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_lit;
    QHash<QChar, QColor> m_tints;
};

} // namespace zu
