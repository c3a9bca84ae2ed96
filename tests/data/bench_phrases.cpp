// How long the phrase table takes to answer a code prefix. For every prefix of
// every code in the compiled table (1 to 4 letters), three timings:
//   range   the lookup itself: the run of candidates, in order
//   page    the lookup and the texts of the first nine candidates (one page)
//   all     the lookup and the texts of every candidate
// Each prefix is timed kRounds times and keeps its fastest round, which keeps
// other programs' load on the machine out of the figures. Also prints how long
// reading the file takes, and of that the checksum over its bytes.
//
//   phrase_bench [folder-of-phrases.dat]   (default: the build folder)
#include "data/PhraseTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>

using zu::PhraseTable;

namespace {

constexpr int kRounds = 5;
volatile qsizetype g_sink = 0; // keeps the decoded texts from being optimised away

template <typename F>
QList<qint64> timeEach(const QStringList &prefixes, F &&call)
{
    QList<qint64> out;
    QElapsedTimer clock;
    for (const QString &p : prefixes) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < kRounds; ++round) {
            clock.start();
            call(p);
            best = std::min(best, clock.nsecsElapsed());
        }
        out << best;
    }
    std::sort(out.begin(), out.end());
    return out;
}

void report(QTextStream &out, const char *what, const QList<qint64> &ns)
{
    out << what << ": " << ns.size() << " prefixes, median " << ns.at(ns.size() / 2) / 1000.0
        << " µs, 90% " << ns.at(ns.size() * 9 / 10) / 1000.0 << " µs, slowest " << ns.last() / 1000.0
        << " µs\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString dir = app.arguments().size() > 1 ? app.arguments().at(1) + '/' : QStringLiteral(ZU_BUILD_DIR "/");

    QElapsedTimer load;
    load.start();
    const PhraseTable table = PhraseTable::load(dir);
    out << "read " << table.size() << " entries in " << load.elapsed() << " ms\n";
    if (table.isEmpty())
        return 1;
    {
        QFile f(dir + QLatin1String(PhraseTable::fileName));
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        qint64 best = std::numeric_limits<qint64>::max();
        QElapsedTimer clock;
        for (int round = 0; round < kRounds; ++round) {
            clock.start();
            g_sink += zu::phraseTableChecksum(QByteArrayView(bytes).sliced(zu::kPhraseTableHeaderSize));
            best = std::min(best, clock.nsecsElapsed());
        }
        out << "checksum of " << bytes.size() << " bytes: " << best / 1.0e6 << " ms (fastest of " << kRounds << ")\n";
    }

    QSet<QString> seen;
    for (int i = 0; i < table.size(); ++i) {
        const QString code = table.code(i);
        for (int n = 1; n <= code.size(); ++n)
            seen.insert(code.left(n));
    }
    QStringList prefixes(seen.cbegin(), seen.cend());
    std::sort(prefixes.begin(), prefixes.end());

    report(out, "range", timeEach(prefixes, [&](const QString &p) { g_sink += table.lookupPrefix(p).size(); }));
    auto texts = [&](const QString &p, int limit) {
        const PhraseTable::Range r = table.lookupPrefix(p);
        for (int i = r.begin; i < std::min(r.end, r.begin + limit); ++i)
            g_sink += table.text(i).size();
    };
    report(out, "page", timeEach(prefixes, [&](const QString &p) { texts(p, 9); }));
    report(out, "all", timeEach(prefixes, [&](const QString &p) { texts(p, table.size()); }));
    return 0;
}
