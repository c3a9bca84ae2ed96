#pragma once
// For window tests over the compiled data in the build folder: the window's
// environment with its own settings and progress file, the practice window
// and its drill pages.
#include "ui/MainWindow.h"
#include "ui/practice/ExplainView.h"
#include "ui/practice/KeyLights.h"
#include "ui/practice/PracticePanel.h"
#include "ui/practice/PracticeWindow.h"

#include <QTemporaryDir>

namespace zu::test {

inline MainWindow::Environment CompiledDataEnvironment(const QTemporaryDir &dir)
{
    MainWindow::Environment env;
    env.strings = StringTables::fromDirectory(ZU_BUILD_DIR "/strings");
    env.appDir = ZU_BUILD_DIR "/";
    env.settingsFile = dir.filePath("settings.ini");
    env.progressFile = dir.filePath("progress.sqlite");
    return env;
}

// Opens the practice window as its button would, and returns it.
inline PracticeWindow *OpenPractice(MainWindow &w)
{
    w.OpenPractice();
    return w.practiceWindow;
}

// The practice panel's drill page of type Page, or nullptr.
template <typename Page> Page *DrillPageOf(PracticeWindow *w)
{
    for (int i = 0; i < w->panel()->drillCount(); ++i)
        if (auto *p = qobject_cast<Page *>(w->panel()->drillAt(i)))
            return p;
    return nullptr;
}

// Shows that page as its tab would, and returns it.
template <typename Page> Page *ShowDrillPage(PracticeWindow *w)
{
    Page *p = DrillPageOf<Page>(w);
    w->panel()->showDrill(p);
    return p;
}

} // namespace zu::test
