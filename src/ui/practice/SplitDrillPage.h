#pragma once
// The split drill (拆分练习): a character is shown and its roots are typed one
// key at a time, then its identification code with its rule (last stroke ×
// shape). Each step right adds the root's copy to the strip below, coloured,
// and its line to its key; a wrong key is marked and the step waits. The
// characters are the 500 commonest with two roots or more, chosen by
// unfamiliarity; a character split without a wrong key counts as right.
#include "practice/LessonRun.h"
#include "practice/SplitDrill.h"
#include "ui/practice/PracticePanel.h"

#include <QElapsedTimer>

#include <memory>

class QLabel;

namespace zu {

class SplitDrillPage : public DrillPage {
    Q_OBJECT
public:
    static constexpr int kCharacters = 500;

    explicit SplitDrillPage(QWidget *parent = nullptr);

    void activated() override;
    void deactivated() override;
    bool handleKey(QKeyEvent *event) override;

    QString currentItem() const { return m_item; }
    const practice::SplitEntry &entry() const { return m_entry; }
    const practice::LessonRun *run() const { return m_run.get(); }
    QString stepsText() const;

private:
    void ask();
    void showSteps();

    practice::Lesson m_lesson;
    std::unique_ptr<practice::LessonRun> m_run;
    practice::SplitEntry m_entry;
    QString m_item;
    QElapsedTimer m_clock;
    QLabel *m_card;
    QLabel *m_steps;
    QLabel *m_rule;
    QLabel *m_figures;
};

} // namespace zu
