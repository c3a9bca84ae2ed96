#pragma once
// For window tests over the compiled data in the build folder: the window's
// environment with its own settings and progress file, and the drill pages.
#include "ui/MainWindow.h"
#include "ui/PracticePanel.h"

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

// The practice panel's drill page of type Page, or nullptr.
template <typename Page> Page *DrillPageOf(MainWindow &w)
{
    for (int i = 0; i < w.practicePanel->drillCount(); ++i)
        if (auto *p = qobject_cast<Page *>(w.practicePanel->drillAt(i)))
            return p;
    return nullptr;
}

// Shows that page as its tab would, and returns it.
template <typename Page> Page *ShowDrillPage(MainWindow &w)
{
    Page *p = DrillPageOf<Page>(w);
    w.practicePanel->showDrill(p);
    return p;
}

} // namespace zu::test
