#pragma once
// A small window of its own around the stroke-order player, opened from the
// main window's component strip for the character being analysed.
#include <QPointer>
#include <QWidget>

#include <memory>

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

// Writes c out in window, made (as parent's child window) the first time and
// raised after; strokes is read from appDir when first needed. Both windows
// that open the player keep their own window and file this way.
void OpenWritingPlayer(QPointer<WritingPlayerWindow> &window, std::unique_ptr<StrokeFile> &strokes,
                       const QString &appDir, const QString &c, QWidget *parent);

} // namespace zu
