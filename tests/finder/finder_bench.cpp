// How long one candidate search takes on the program's tables: for every single
// letter in pinyin mode and every single stroke in stroke mode, the search of the
// new input and then every next page until the row comes back empty. Prints the
// median and the slowest call of each mode.
//
//   finder_bench [strings-folder]   (default: the build folder's compiled tables)
#include "data/StringTables.h"
#include "finder/FinderKeys.h"
#include "finder/FinderSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

using zu::Finder;

namespace {

struct Timings {
    QList<qint64> ns; // one per search call
    int pages = 0;
};

// Each input is searched kRounds times over; a call's time is its fastest round,
// which keeps other programs' load on the machine out of the figures.
constexpr int kRounds = 5;

Timings measure(const QString &table, const QStringList &pieces)
{
    Timings t;
    for (const QString &piece : pieces) {
        QList<qint64> best;
        for (int round = 0; round < kRounds; ++round) {
            Finder f;
            f.finderTable = table;
            QElapsedTimer clock;
            for (int call = 0;; ++call) {
                clock.start();
                call == 0 ? f.addPiece(piece) : f.nextPage();
                const qint64 ns = clock.nsecsElapsed();
                if (round == 0)
                    best += ns;
                else
                    best[call] = std::min(best[call], ns);
                if (f.candidates.isEmpty())
                    break;
            }
        }
        t.ns += best;
        t.pages += int(best.size()) - 1; // the last call shows the empty row
    }
    return t;
}

void report(QTextStream &out, const char *mode, Timings t)
{
    std::sort(t.ns.begin(), t.ns.end());
    const double median = t.ns.at(t.ns.size() / 2) / 1000.0;
    const double slowest = t.ns.last() / 1000.0;
    out << mode << ": " << t.ns.size() << " calls (" << t.pages << " pages), median "
        << QString::number(median, 'f', 1) << " us, slowest " << QString::number(slowest, 'f', 1) << " us\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZU_BUILD_DIR "/strings");
    const auto tables = zu::StringTables::fromDirectory(dir);
    const QString pinyin = tables.pinyinTable(), strokes = tables.strokeTable();
    QTextStream out(stdout);
    if (pinyin.isEmpty() || strokes.isEmpty()) {
        out << "no compiled tables in " << dir << "\n";
        return 1;
    }
    QStringList letters, strokePieces;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        letters += QString(QChar(c));
    for (QChar c : zu::kStrokePieces)
        strokePieces += QString(c);
    out << "pinyin table " << pinyin.size() << " code units, stroke table " << strokes.size() << "\n";
    report(out, "pinyin, letters a-z", measure(pinyin, letters));
    report(out, "strokes, 5 strokes", measure(strokes, strokePieces));
    return 0;
}
