// The practice database: the input is the whole progress file, opened as the
// program opens it (checked, set aside when unusable) and read back.
#include "FuzzTarget.h"

#include "practice/ProgressStore.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace zu::practice;

namespace {

QString scratchFolder()
{
    static QTemporaryDir dir(QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/zufuzz-XXXXXX")
                                                                           : QDir::tempPath() + QStringLiteral("/zufuzz-XXXXXX"));
    return dir.path();
}

} // namespace

void fuzzOne(const QByteArray &input)
{
    // A fresh folder each time: files set aside and journals from the run before go.
    const QString folder = scratchFolder() + QStringLiteral("/run");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/progress.sqlite");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(input) != input.size())
            return;
    }
    ProgressStore store(path);
    for (const QString &drill : {QStringLiteral("roots"), QStringLiteral("chars")}) {
        store.items(drill);
        store.turns(drill);
    }
    store.sittings();
}

void writeSeeds(const SeedWriter &write)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    {
        ProgressStore store(path);
        Sitting sitting;
        sitting.drill = QStringLiteral("roots");
        sitting.start = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
        ItemProgress state;
        state.answers = 3;
        state.misses = 1;
        state.box = 2;
        store.recordAnswer(sitting.drill, QStringLiteral("g"), state, sitting);
        store.recordAnswer(sitting.drill, QStringLiteral("f"), state, sitting);
    }
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        write("progress", f.readAll());
    write("empty", QByteArray());
}
