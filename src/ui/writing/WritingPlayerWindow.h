#pragma once
// A small window of its own around the stroke-order player, opened from the
// main window's component strip for the character being analysed.
#include <QWidget>

namespace zu {

class WritingPlayerWidget;
struct CharacterStrokes;

class WritingPlayerWindow : public QWidget {
    Q_OBJECT
public:
    explicit WritingPlayerWindow(QWidget *parent = nullptr);

    WritingPlayerWidget *player() const { return m_player; }
    // Shows c (as text, for the title) written out, or the notice when its
    // strokes cannot be shown.
    void showCharacter(const QString &c, const CharacterStrokes *strokes, const QString &notice);

private:
    WritingPlayerWidget *m_player = nullptr;
};

} // namespace zu
