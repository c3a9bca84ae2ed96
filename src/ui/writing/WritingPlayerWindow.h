#pragma once
// A small window of its own around the stroke-order player, opened from the
// main window's component strip for the character being analysed.
#include <QWidget>

namespace zu {

class StrokeFile;
class WritingPlayerWidget;

class WritingPlayerWindow : public QWidget {
    Q_OBJECT
public:
    explicit WritingPlayerWindow(QWidget *parent = nullptr);

    WritingPlayerWidget *player() const { return m_player; }
    // Shows c written out from file (or why it cannot be), c in the title.
    void showCharacter(const StrokeFile &file, const QString &c);

private:
    WritingPlayerWidget *m_player = nullptr;
};

} // namespace zu
