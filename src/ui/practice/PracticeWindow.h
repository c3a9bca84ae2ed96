#pragma once
// The practice window: a top-level window of its own, opened from the main
// window (五笔练习, F2) and closed back to it. Above, the practice panel with
// the course, the drills and the progress view; below, the explanation view
// (the full split of the current item). Its size and page are kept.
#include "practice/ProgressStore.h"

#include <QWidget>

#include <memory>

namespace zu {

struct ProgramData;
class StringTables;
class SavedSettings;
class PracticePanel;
class ExplainView;
class CoursePage;

class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    // typeAlongFile: where the type-along page keeps its sitting (empty: not kept).
    PracticeWindow(const ProgramData &data, const StringTables &strings, SavedSettings &settings,
                   const QString &progressFile, const QString &typeAlongFile = QString(), QWidget *parent = nullptr);
    ~PracticeWindow() override;

    // Shows the window (or raises it when shown) and starts the shown page.
    void open();
    // Closes the window as the program ends: the choice to reopen it is kept.
    void closeWithProgram();

    PracticePanel *panel() const { return m_panel; }
    ExplainView *explain() const { return m_explain; }
    CoursePage *course() const { return m_course; }
    practice::ProgressStore *store() const { return m_store.get(); }

    static constexpr QSize kDefaultSize{780, 720};

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openStore();

    SavedSettings &m_settings;
    QString m_progressFile;
    std::unique_ptr<practice::ProgressStore> m_store;
    PracticePanel *m_panel = nullptr;
    ExplainView *m_explain = nullptr;
    CoursePage *m_course = nullptr;
    bool m_closingWithProgram = false;
    bool m_restored = false; // the kept size has been applied
};

} // namespace zu
