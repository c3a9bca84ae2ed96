// How long one analysis takes over the compiled data in the build folder:
// everything the query box's change does (readings, code, marks, root pictures,
// reading the glyph record, painting and colouring the copies), for 1,000
// characters of GB 2312 spread over the code-order list. A second pass paints
// and colours all four copies of every character, the most the strip holds; a
// third runs the window's own handler by setting the query box's text (the
// window is not shown, so nothing is drawn on screen).
//
// Run: build/tests/analysis/bench_analysis   (prints median and slowest)
#include "analysis/CharacterAnalysis.h"
#include "analysis/ComponentStrip.h"
#include "analysis/RootMarks.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zu;

namespace {

struct Figures {
    double median, slowest, total; // milliseconds
    QString slowestCharacter;
};

Figures measure(const QStringList &characters, const std::function<void(const QString &)> &run)
{
    std::vector<std::pair<double, QString>> ms;
    ms.reserve(size_t(characters.size()));
    QElapsedTimer timer;
    for (const QString &c : characters) {
        timer.start();
        run(c);
        ms.push_back({double(timer.nsecsElapsed()) / 1e6, c});
    }
    double total = 0;
    for (const auto &m : ms)
        total += m.first;
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2].first, ms.back().first, total, ms.back().second};
}

void report(const char *what, const Figures &f)
{
    std::printf("%-34s median %.3f ms, slowest %.3f ms (%s), total %.1f ms\n", what, f.median, f.slowest,
                f.slowestCharacter.toUtf8().constData(), f.total);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const ProgramData data = ProgramData::load(StringTables::fromDirectory(ZU_BUILD_DIR "/strings"),
                                               ZU_BUILD_DIR "/");
    const QImage rootSheet(ZU_BUILD_DIR "/pictures/rootsheet.png");

    // 1,000 characters of GB 2312 (镕, the one other, is left out), evenly spread.
    QStringList characters;
    const QString list = data.lists.codeOrder();
    for (int i = 0; i < 1000; ++i) {
        const QString c = list.mid(qsizetype(i) * 6763 / 1000, 1);
        if (c != QStringLiteral("镕"))
            characters << c;
    }

    int known = 0, painted = 0;
    QImage strip = BlankStrip();
    std::vector<QImage> rootPictures;
    const auto analyse = [&](const QString &c) {
        const CharacterAnalysis a = AnalyseCharacter(data, c);
        rootPictures.clear();
        for (const RootMark &m : a.marks)
            rootPictures.push_back(RootPicture(rootSheet, m.cell));
        known += a.known();
        painted += PaintComponentStrip(strip, data, a);
    };
    analyse(characters.first()); // warm caches once
    known = painted = 0;
    const Figures full = measure(characters, analyse);

    const auto fourCopies = [&](const QString &c) {
        const CharacterAnalysis a = AnalyseCharacter(data, c);
        strip.fill(Qt::white);
        if (!a.known())
            return;
        if (const std::optional<QImage> glyph = LoadGlyphPicture(data, c))
            PaintCopies(strip, *glyph, 4, data.files.charRecords[size_t(a.charIndex)]);
    };
    const Figures four = measure(characters, fourCopies);

    QTemporaryDir settings;
    MainWindow::Environment env;
    env.strings = StringTables::fromDirectory(ZU_BUILD_DIR "/strings");
    env.appDir = ZU_BUILD_DIR "/";
    env.settingsFile = settings.filePath("settings.ini");
    MainWindow window(env);
    const Figures handler = measure(characters, [&](const QString &c) { window.Text1->setText(c); });

    std::printf("%lld characters, %d known, %d with a glyph\n", qlonglong(characters.size()), known, painted);
    report("analysis as the query box runs it", full);
    report("analysis with four copies each", four);
    report("the window's Text1_Change", handler);
    return known == characters.size() ? 0 : 1;
}
