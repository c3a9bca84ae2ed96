#pragma once
// The type-along page of practice mode: a text shown a line at a time, typed in
// Wubi through the candidate engine, compared character by character, with the
// figures live. The page takes the keys while it has the focus; the window
// listens to wrongCharacter (to analyse it) and sittingEnded (to keep it).
#include "data/PhraseTable.h"
#include "typing/CandidateEngine.h"
#include "typing/PracticeText.h"
#include "typing/TypeAlong.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace zu {

class TypeAlongPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLineLength = 20;      // characters on a shown line
    static constexpr int kGeneratedLength = 200;
    static constexpr Qt::Key kHintKey = Qt::Key_F2;

    // appDir holds phrases.dat (read when the page is first used).
    explicit TypeAlongPage(const QString &appDir, QWidget *parent = nullptr);
    ~TypeAlongPage() override;

    // A new text to type (pasted, dropped or read); ends the sitting under way.
    // Returns false, keeping the current text, when it holds no known character.
    bool setPracticeText(const QString &raw, const QString &source);
    // Reads a UTF-8 or GBK file; on failure says why and keeps the current text.
    bool openFile(const QString &path);
    // A generated text (used when none is given).
    void generateText(quint32 seed);
    // Ends the sitting under way (emits sittingEnded when anything was typed).
    void endSitting();

    const TypeAlong &sitting() const { return m_sitting; }
    const CandidateEngine &engine() const { return *m_engine; }
    TypingFigures figures() const;
    const PhraseTable &phrases();

    // Milliseconds of a steady clock; replaceable so that tests set the time.
    std::function<qint64()> clock;

    // Controls, named for what they show.
    QLabel *lineLabel = nullptr;       // the current line of the text
    QLabel *positionLabel = nullptr;   // character and line position
    QLabel *codeLabel = nullptr;       // the code typed so far
    QLabel *candidatesLabel = nullptr; // the page of candidates
    QLabel *hintLabel = nullptr;       // the next word's code, on request
    QLabel *figuresLabel = nullptr;    // chars/min, accuracy, keys/char, backspaces
    QLabel *messageLabel = nullptr;    // skipped characters, errors, "done"
    QPushButton *pasteButton = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *newTextButton = nullptr;
    QPushButton *hintButton = nullptr;

signals:
    // The target character at a place where a wrong one was committed.
    void wrongCharacter(const QString &character);
    // A sitting is over: the text was typed through, replaced, or the page left.
    void sittingEnded(const zu::TypingFigures &figures);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_appDir;
    std::unique_ptr<PhraseTable> m_phrases;
    std::unique_ptr<CandidateEngine> m_engine;
    TypeAlong m_sitting;
    QElapsedTimer m_steady;
    QTimer *m_tick = nullptr;
    bool m_hintShown = false;
    bool m_ended = false;

    void build();
    void startSitting(const QString &text);
    void commit(const QString &text);
    void showHint();
    void refresh();
    void showLine();
    void showCandidates();
    void showFigures();
    void pasteText();
    void chooseFile();
};

} // namespace zu
