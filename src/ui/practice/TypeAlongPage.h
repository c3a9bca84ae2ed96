#pragma once
// The type-along page of practice mode: a text shown a line at a time, typed in
// Wubi through the candidate engine, compared character by character, with the
// figures live. A wrong character is shown in the analysis area; the sitting is
// kept in the progress store (drill "typealong", a timed test "typealong-test"),
// updated after every commit, and in the kept file between runs (the text, the
// place in it and the chooser's last choice).
#include "data/PhraseTable.h"
#include "practice/ProgressStore.h"
#include "typing/CandidateEngine.h"
#include "typing/KeptTypeAlong.h"
#include "typing/PracticeText.h"
#include "typing/TextCatalogue.h"
#include "typing/TypeAlong.h"
#include "ui/practice/PracticePanel.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace zu {

class TypeAlongPage : public DrillPage {
    Q_OBJECT
public:
    static constexpr const char *kDrill = "typealong";
    static constexpr const char *kTestDrill = "typealong-test"; // timed tests, kept apart
    static constexpr int kLineLength = 20;      // characters on a shown line
    static constexpr int kGeneratedLength = 200;
    static constexpr Qt::Key kHintKey = Qt::Key_F3;
    static constexpr std::array kTestMinutes = {1, 3, 5};

    // phrases.dat and texts.dat are read from the program's data folder when
    // first needed. keptFile: where the sitting is kept between runs; empty:
    // not kept.
    explicit TypeAlongPage(const QString &keptFile = {}, QWidget *parent = nullptr);
    ~TypeAlongPage() override;

    void activated() override;
    void deactivated() override;
    bool handleKey(QKeyEvent *event) override;

    // A new text to type (pasted, dropped or read); ends the sitting under way.
    // Returns false, keeping the current text, when it holds no typed character.
    bool setPracticeText(const QString &raw, const QString &source);
    // Reads a UTF-8 or GBK file; on failure says why and keeps the current text.
    bool openFile(const QString &path);
    // A text of the chooser by its catalogue id; false for an unknown id.
    bool chooseText(const QString &id);
    // 随机文: one of the bundled texts, or a generated one when there are none.
    void randomText(quint32 seed);
    // A generated text (used when no bundled text can be read).
    void generateText(quint32 seed);
    // The current text again from its start as a timed test of that many
    // minutes; 0: free typing.
    void startTest(int minutes);
    // Ends a timed test whose time is spent (the page's tick calls it).
    void checkTime();
    // Writes the kept file now (else a second after a change, and on closing).
    void keep();

    const TypeAlong &sitting() const { return m_sitting; }
    const CandidateEngine &engine() const { return *m_engine; }
    TypingFigures figures() const;
    const PhraseTable &phrases();
    const TextCatalogue &catalogue();
    const QString &textTitle() const { return m_title; }

    // Milliseconds of a steady clock; replaceable so that tests set the time.
    std::function<qint64()> clock;

    // Controls, named for what they show.
    QLabel *lineLabel = nullptr;       // the current line of the text
    QLabel *positionLabel = nullptr;   // title, character and line position
    QLabel *codeLabel = nullptr;       // the code typed so far
    QLabel *candidatesLabel = nullptr; // the page of candidates
    QLabel *hintLabel = nullptr;       // the next word's code, on request
    QLabel *figuresLabel = nullptr;    // chars/min, accuracy, corrections, keys/char, backspaces
    QComboBox *kindBox = nullptr;      // the chooser: kind of text
    QComboBox *textBox = nullptr;      // … and the text, shortest first
    QComboBox *testBox = nullptr;      // free typing or a 1, 3, 5 minute test
    QComboBox *charsetBox = nullptr;   // the candidates' character set
    QCheckBox *skipPunctuationBox = nullptr;
    QSpinBox *goalBox = nullptr;       // the goal speed, drawn on the progress plot
    QPushButton *pasteButton = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *newTextButton = nullptr;
    QPushButton *hintButton = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QString m_keptFile;
    std::unique_ptr<PhraseTable> m_phrases;
    std::unique_ptr<CandidateEngine> m_engine;
    std::unique_ptr<TextCatalogue> m_catalogue;
    TypeAlong m_sitting;
    QString m_source;   // a catalogue id, or "pasted", "file", "generated"
    QString m_title;
    QString m_choice;   // the chooser's last choice
    bool m_reviewed = false; // the sitting's misses went to the character drill
    QByteArray m_keptTextHash; // the kept text's SHA-1; empty: the text is not yet written
    practice::Sitting m_stored; // the sitting's row in the progress store
    QElapsedTimer m_steady;
    QTimer *m_tick = nullptr;
    QTimer *m_keepSoon = nullptr;
    bool m_hintShown = false;
    bool m_troubleTold = false; // the store's writing trouble has been said

    void build();
    bool restore();
    void startSitting(const QString &text, const QString &source, const QString &title, qint64 limitMs = 0);
    void endSitting();
    void commit(const QString &text);
    bool typeDirectly(QChar key, qint64 now);
    void changed();
    void store();
    void say(const QString &message);
    void showHint();
    void refresh();
    void applyCharset();
    void showLine();
    void showCandidates();
    void showFigures();
    void showChooser();
    void fillTexts();
    void pasteText();
    void chooseFile();
};

} // namespace zu
