// Not a test: how long the first look-up of a character beyond the 6,764 takes,
// that is reading and checking the compiled wbext.dat whole, the one cost the
// extension adds (start-up does not read it).
//
//   build/tests/data/bench_extension [rounds]
#include "data/ExtensionFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const zu::ExtensionData data(QStringLiteral(ZU_BUILD_DIR "/"));
        if (!data.table().find(QStringLiteral("國")))
            return 1;
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("first look-up (read and check wbext.dat): median %.2f ms, fastest %.2f ms, slowest %.2f ms over %d\n",
                ms[ms.size() / 2], ms.front(), ms.back(), rounds);
    return 0;
}
