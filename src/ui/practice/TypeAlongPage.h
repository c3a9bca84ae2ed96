#pragma once
// The type-along page of practice mode: a text shown a line at a time, typed in
// Wubi through the candidate engine, compared character by character, with the
// figures live. A wrong character is shown in the analysis area; the sitting is
// kept in the progress store (drill "typealong"), updated after every commit.
#include "data/PhraseTable.h"
#include "practice/ProgressStore.h"
#include "typing/CandidateEngine.h"
#include "typing/PracticeText.h"
#include "typing/TypeAlong.h"
#include "ui/practice/PracticePanel.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace zu {

class TypeAlongPage : public DrillPage {
    Q_OBJECT
public:
    static constexpr const char *kDrill = "typealong";
    static constexpr int kLineLength = 20;      // characters on a shown line
    static constexpr int kGeneratedLength = 200;
    static constexpr Qt::Key kHintKey = Qt::Key_F3;

    // phrases.dat is read from the program's data folder when first needed.
    explicit TypeAlongPage(QWidget *parent = nullptr);
    ~TypeAlongPage() override;

    void activated() override;
    void deactivated() override;
    bool handleKey(QKeyEvent *event) override;

    // A new text to type (pasted, dropped or read); ends the sitting under way.
    // Returns false, keeping the current text, when it holds no known character.
    bool setPracticeText(const QString &raw, const QString &source);
    // Reads a UTF-8 or GBK file; on failure says why and keeps the current text.
    bool openFile(const QString &path);
    // A generated text (used when none is given).
    void generateText(quint32 seed);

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
    QPushButton *pasteButton = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *newTextButton = nullptr;
    QPushButton *hintButton = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::unique_ptr<PhraseTable> m_phrases;
    std::unique_ptr<CandidateEngine> m_engine;
    TypeAlong m_sitting;
    practice::Sitting m_stored; // the sitting's row in the progress store
    QElapsedTimer m_steady;
    QTimer *m_tick = nullptr;
    bool m_hintShown = false;

    void build();
    void startSitting(const QString &text);
    void commit(const QString &text);
    void store();
    void say(const QString &message);
    void showHint();
    void refresh();
    void showLine();
    void showCandidates();
    void showFigures();
    void pasteText();
    void chooseFile();
};

} // namespace zu
