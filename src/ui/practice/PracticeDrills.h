#pragma once
// The drills of the practice panel: roots (press the key), characters (type
// the code) and the progress view. Each page only shows and forwards keys;
// the choosing, checking and keeping is src/practice's.
#include "practice/CodeCheck.h"
#include "practice/DrillItems.h"
#include "practice/DrillRun.h"
#include "ui/practice/PracticePanel.h"

#include <QElapsedTimer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zu {

class CoursePage;
class SittingPlot;

// Time one answer may count towards a sitting's speed: longer is a pause.
constexpr qint64 kLongestAnswerMs = 20'000;

// Seeds the drills' schedulers: fixed for tests, else a fresh one per sitting.
quint32 DrillSeed();
void SetDrillSeed(quint32 seed); // 0: a fresh seed each time

class RootDrillPage : public DrillPage {
    Q_OBJECT
public:
    static constexpr const char *kDrill = "root";

    // cells: the roots of the root sheet.
    explicit RootDrillPage(QList<practice::RootCell> cells, QWidget *parent = nullptr);

    void activated() override;
    void deactivated() override;
    bool handleKey(QKeyEvent *event) override;

    QComboBox *zones() const { return m_zones; }
    QString currentItem() const { return m_item; }
    QString feedback() const;
    const practice::DrillRun *run() const { return m_run.get(); }
    int hints() const { return m_hints; }

private:
    void start();
    void ask();

    QList<practice::RootCell> m_cells;
    std::unique_ptr<practice::DrillRun> m_run;
    QString m_item;
    QElapsedTimer m_clock;
    bool m_hinted = false; // the roots were shown for this item
    int m_hints = 0;
    QComboBox *m_zones;
    QLabel *m_card;
    QLabel *m_result;
    QLabel *m_verse;
    QLabel *m_figures;
};

class CharDrillPage : public DrillPage {
    Q_OBJECT
public:
    static constexpr const char *kDrill = "char";

    explicit CharDrillPage(QWidget *parent = nullptr);

    void attach(PracticeContext *context) override;
    void activated() override;
    void deactivated() override;
    bool handleKey(QKeyEvent *event) override;

    QComboBox *levels() const { return m_levels; }
    QLineEdit *ownList() const { return m_own; }
    QString currentItem() const { return m_item; }
    QString typed() const { return m_entry.typed(); }
    QString answerLine() const;
    const practice::DrillRun *run() const { return m_run.get(); }
    // The characters of the chosen level.
    QStringList levelChars() const;

private:
    void loadLevels();
    void start();
    void ask();
    void submit(bool skipped);
    void takeOwnList();

    QList<practice::CharLevel> m_levelList;
    practice::OwnList m_ownChars;
    std::unique_ptr<practice::DrillRun> m_run;
    practice::CodeEntry m_entry;
    QString m_item;
    QElapsedTimer m_clock;
    QComboBox *m_levels;
    QLineEdit *m_own;
    QLabel *m_char;
    QLabel *m_typed;
    QLabel *m_answer;
    QLabel *m_figures;
};

// The progress view: the keyboard picture tinted by the accuracy on each
// key's roots; the counts per level; the chosen lesson's items (weakest
// first, the ten weakest marked) and every key with the median time and the
// accuracy of their answers; the dated plot of type-along sittings.
class ProgressPage : public DrillPage {
    Q_OBJECT
public:
    explicit ProgressPage(QList<practice::RootCell> cells, QWidget *parent = nullptr);
    // Where the chosen lesson comes from.
    void setCourse(CoursePage *course) { m_course = course; }
    QTableWidget *lessonTable() const { return m_lessonTable; }
    QTableWidget *keyTable() const { return m_keyTable; }

    void activated() override;
    void deactivated() override;
    bool handleKey(QKeyEvent *) override { return false; }

    QString summary() const;
    // Green (all right) to red (all missed); keys without answers are left out.
    static QHash<QChar, QColor> KeyTints(const QHash<QString, practice::ItemProgress> &roots);

    SittingPlot *plot() const { return m_plot; }

private:
    void fillTables(const practice::AnswerHistory &history);

    QList<practice::RootCell> m_cells;
    CoursePage *m_course = nullptr;
    QLabel *m_counts;
    QTableWidget *m_lessonTable;
    QTableWidget *m_keyTable;
    SittingPlot *m_plot;
};

// "12 题 · 正确 83% · 每分钟 20.0 字": a sitting's figures; empty before an answer.
QString SittingFigures(const practice::Sitting &sitting, const QString &unit);

} // namespace zu
