#pragma once
// Practising one lesson of the course: its items chosen by unfamiliarity,
// each answer timed. Keys and roots: press the key (the keyboard's roots are
// covered in root lessons; ? shows them, counted as a hint, and the answer
// then counts as missed). Characters and phrases: type the code (four letters
// submit, Space a shorter code, Escape clears a half-typed code and a second
// Escape skips). A miss explains the full code below: each root with its own
// key, the identification code and why, the shortest code, the wrong letter.
#include "practice/CodeCheck.h"
#include "practice/Course.h"
#include "practice/LessonRun.h"
#include "practice/MissExplanation.h"
#include "ui/practice/PracticePanel.h"

#include <QElapsedTimer>

#include <memory>

class QLabel;

namespace zu {

class CoursePage;
class PhraseTable;

class LessonPage : public DrillPage {
    Q_OBJECT
public:
    explicit LessonPage(QString rootLegend, QWidget *parent = nullptr);

    void setCourse(CoursePage *course) { m_course = course; }
    // The dictionary the phrase lessons check against.
    void setPhraseTable(const PhraseTable *phrases) { m_phrases = phrases; }
    // The lesson to practise; a new sitting starts when the page is shown.
    void setLesson(const practice::Lesson &lesson);
    const practice::Lesson &lesson() const { return m_lesson; }

    void activated() override;
    void deactivated() override;
    bool handleKey(QKeyEvent *event) override;

    QString currentItem() const { return m_item; }
    QString typed() const { return m_entry.typed(); }
    QString result() const;
    QString explanation() const;
    const practice::LessonRun *run() const { return m_run.get(); }
    int hints() const { return m_hints; }

    // The explanation of a miss as rich text (the wrong letter marked).
    static QString ExplanationHtml(const practice::MissExplanation &m);

private:
    void start();
    void ask();
    void answer(bool right, const QString &given);
    void showHeader();
    QString itemName(const QString &item) const;
    QStringList codesOf(const QString &item);

    QString m_legend;
    CoursePage *m_course = nullptr;
    const PhraseTable *m_phrases = nullptr;
    practice::Lesson m_lesson;
    std::unique_ptr<practice::LessonRun> m_run;
    practice::CodeEntry m_entry;
    QString m_item;
    QElapsedTimer m_clock;
    bool m_hinted = false;
    bool m_rootsShownAfterMiss = false;
    int m_hints = 0;
    QLabel *m_header;
    QLabel *m_card;
    QLabel *m_prompt;
    QLabel *m_typed;
    QLabel *m_result;
    QLabel *m_explanation;
    QLabel *m_figures;
};

} // namespace zu
