// Not a test: how long the practice window takes to open (offscreen, over the
// compiled data): the first time, when it is made and the course built, and
// afterwards, closed and opened again, on the course page. Prints the first
// time, then the median and slowest of the reopenings.
//
//   QT_QPA_PLATFORM=offscreen build/tests/ui/bench_practicewindow [reopenings]
#include "PracticeWindow.h"
#include "ui/practice/CoursePage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zu;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir dir;
    MainWindow w(test::CompiledDataEnvironment(dir));
    w.show();
    QElapsedTimer clock;
    clock.start();
    PracticeWindow *pw = test::OpenPractice(w);
    test::ShowDrillPage<CoursePage>(pw);
    QApplication::processEvents();
    const double first = clock.nsecsElapsed() / 1e6;
    std::vector<double> again;
    for (int i = 0; i < rounds; ++i) {
        pw->close();
        QApplication::processEvents();
        clock.start();
        w.OpenPractice();
        QApplication::processEvents(); // shown and painted
        again.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(again.begin(), again.end());
    std::printf("practice window: first opening %.0f ms; opened again %d times: median %.1f ms, slowest %.1f ms\n",
                first, rounds, again[again.size() / 2], again.back());
    return 0;
}
