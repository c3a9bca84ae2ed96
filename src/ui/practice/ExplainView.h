#pragma once
// The practice window's lower half: a character's full split as the main
// window's analysis area draws it (code line, root pictures, strip, keyboard
// with key lines), each root's line ending at the key that carries the root.
// Keys can be lit, tinted or have their roots covered.
#include "ui/AnalysisArea.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;

namespace zu {

struct ProgramData;
class KeyLights;

class StrokeFile;
class WritingPlayerWindow;

class ExplainView : public QWidget {
    Q_OBJECT
public:
    ExplainView(const ProgramData &data, QWidget *parent = nullptr);
    ~ExplainView() override;

    // The analysis of c, as the query box would show it, with every root of
    // its full code; copies >= 0: only the first copies roots, their lines and
    // copies on the strip (the split drill's steps so far).
    void showCharacter(const QString &c, int copies = -1);
    QString shownCharacter() const { return m_character; }
    // Empties the code line, roots, lines and strip.
    void clearCharacter();

    KeyLights *keyLights() const { return m_lights; }
    ImageBox *keyboard() const { return m_keyboard; }
    AnalysisControls &controls() { return m_controls; }
    // The roots printed on the keys covered or shown.
    void setRootsHidden(bool hidden);
    // The root sheet drawn for this screen (its ratio), for root pictures.
    const QImage &rootSheet() const { return m_rootSheet; }

    // Writes the shown character out stroke by stroke in the player's small
    // window (the button under the readings, a double-click on the strip or
    // its context menu); nothing while the split drill still hides roots.
    void writeOut();
    WritingPlayerWindow *writingWindow() const;
    QPushButton *writeButton() const { return m_write; }

    // The main window's point that lies at this view's (0, 0), in twips.
    static constexpr QPoint kOrigin{420, 2880};

private:
    const ProgramData &m_data;
    QString m_character;
    QImage m_rootSheet;
    QImage m_keyboardImage; // 1x, for the key colours under a cover
    ImageBox *m_keyboard = nullptr;
    AnalysisControls m_controls;
    KeyLights *m_lights = nullptr;
    QPushButton *m_write = nullptr;
    bool m_writable = false; // a character is shown whole
    std::unique_ptr<StrokeFile> m_strokes; // read when first written out
    QPointer<WritingPlayerWindow> m_writingWindow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zu
