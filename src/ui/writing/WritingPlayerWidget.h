#pragma once
// The stroke-order player: writes a character stroke by stroke at the
// learner's pace, each stroke in its root's colour; as each root is read its
// card and its key light up and its code letter joins the code; at the end
// the identification step. Space plays and pauses, Left and Right step back
// and forward, Up and Down change the pace, Home replays.
//
// Embeddable anywhere: it needs only the character's strokes (or the reason
// they are missing). All decisions are WritingPlayer's; this widget paints
// and forwards keys and time.
#include "data/StrokeFile.h"
#include "writing/WritingPlayer.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QToolButton;
class QTimer;

namespace zu {

class WritingStage;
class WritingInfo;

class WritingPlayerWidget : public QWidget {
    Q_OBJECT
public:
    explicit WritingPlayerWidget(QWidget *parent = nullptr);
    ~WritingPlayerWidget() override;

    // Shows the character from its first stroke; plays at once when autoPlay.
    void setCharacter(const CharacterStrokes &strokes, bool autoPlay = true);
    // The character c (its first code point) from a stroke file: written out,
    // or a notice naming the file as missing or damaged (as the data files are
    // named) or saying that the character has no strokes. Returns whether it
    // could be shown.
    bool showCharacter(const StrokeFile &file, const QString &c, bool autoPlay = true);
    // No character: the notice says why (a missing data file, no strokes).
    void showNotice(const QString &notice);

    const WritingPlayer *player() const { return m_player ? &*m_player : nullptr; }
    void setPace(WritingPace pace);
    void togglePlaying();
    void replay();
    void stepForward();
    void stepBack();
    // The text under the picture: what the current stroke or step teaches.
    QString noteText() const;

signals:
    void rootRead(int root, QChar letter);
    void identificationShown(QChar key);
    void finished();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::optional<WritingPlayer> m_player;
    WritingStage *m_stage = nullptr;
    WritingInfo *m_info = nullptr;
    QLabel *m_note = nullptr;
    QToolButton *m_playButton = nullptr;
    std::array<QToolButton *, 3> m_paceButtons{};
    QTimer *m_timer = nullptr;
    QElapsedTimer m_clock;
    QString m_notice;

    void tick();
    void report(const QList<WritingEvent> &events);
    void refresh();
};

} // namespace zu
