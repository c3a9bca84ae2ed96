#pragma once
// The course map: every lesson top to bottom with its state (locked, open,
// passed) and a bar of its mastery, and the chosen lesson's teaching card
// (what its items are, a worked example with its split, shown below in the
// explanation view). Enter (or 开始练习) practises the lesson; the type-along
// lessons open the type-along page. The chosen lesson is kept.
#include "practice/Course.h"
#include "ui/practice/PracticePanel.h"

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace zu {

class LessonPage;
class TypeAlongPage;

class CoursePage : public DrillPage {
    Q_OBJECT
public:
    explicit CoursePage(QString rootLegend, QWidget *parent = nullptr);
    ~CoursePage() override;

    void attach(PracticeContext *context) override;
    void activated() override;
    bool handleKey(QKeyEvent *event) override;

    LessonPage *lessonPage() const { return m_lessonPage; }
    void setTypeAlongPage(TypeAlongPage *page) { m_typeAlong = page; }

    const QList<practice::Lesson> &lessons();
    const QList<practice::LessonStatus> &status() const { return m_status; }
    int currentLesson() const;
    void selectLesson(int index);
    // Practises the chosen lesson.
    void startLesson();
    // The states and bars anew, from the store.
    void refresh();
    QString cardText() const;
    QListWidget *map() const { return m_map; }
    QString rootLegend() const { return m_legend; }

private:
    void showCard();

    QString m_legend;
    QList<practice::Lesson> m_lessons;
    QList<practice::LessonStatus> m_status;
    bool m_built = false;
    QListWidget *m_map;
    QLabel *m_card;
    QPushButton *m_start;
    LessonPage *m_lessonPage;
    TypeAlongPage *m_typeAlong = nullptr;
};

} // namespace zu
