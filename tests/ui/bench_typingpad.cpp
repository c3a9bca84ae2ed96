// How long one candidate pick takes when the typing pad already holds a long
// text on one line: the pick appends its character to the pad and the window
// repaints. For each pad length it prints the first pick (which breaks a line
// that was set whole into short blocks, once) and the median and slowest of
// the picks after it.
//
//   bench_typingpad [picks]   (default 50 picks per length)
#include "WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QtTest>

#include <algorithm>

using namespace zu;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int picks = qMax(2, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50);
    QTextStream out(stdout);

    for (const int length : {0, 10'000, 100'000, 1'000'000}) {
        test::WindowFixture fixture;
        fixture.storeSetting(QStringLiteral("Teachyes"), QStringLiteral("1"));
        auto w = fixture.start();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return 1;
        w->Text2->setPlainText(QString(length, QChar(u'中')));
        QApplication::processEvents();
        w->Command3_Click(0); // the stroke 一: candidates 一 and 不

        QList<qint64> ns;
        QElapsedTimer clock;
        for (int i = 0; i < picks; ++i) {
            clock.start();
            w->Label4_Click(1 + i % 2);
            QApplication::processEvents(); // the repaint is part of a pick
            ns << clock.nsecsElapsed();
        }
        if (w->Text2->padText().size() != length + picks)
            return 2;
        const qint64 first = ns.takeFirst();
        std::sort(ns.begin(), ns.end());
        out << QStringLiteral("pad of %1 characters: first pick %2 ms; %3 picks after it: median %4 ms, slowest %5 ms\n")
                   .arg(length)
                   .arg(double(first) / 1e6, 0, 'f', 2)
                   .arg(ns.size())
                   .arg(double(ns[ns.size() / 2]) / 1e6, 0, 'f', 2)
                   .arg(double(ns.back()) / 1e6, 0, 'f', 2);
        out.flush();
    }
    return 0;
}
