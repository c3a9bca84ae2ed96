// typingpad.txt: any bytes as the kept pad file, read back as the window
// reads it (or kept aside unread), then written again.
#include "FuzzTarget.h"

#include "data/Gbk.h"
#include "typing/PadFile.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace zu;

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
    // A fresh folder each time: files kept aside by the run before go.
    const QString folder = scratchFolder() + QStringLiteral("/run");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/typingpad.txt");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(input) != input.size())
            return;
    }
    const PadFileRead read = ReadPadFile(path);
    // Read back or kept aside: never both, never neither (the folder is ours).
    if (read.keptAside.isEmpty() != QFileInfo::exists(path))
        std::abort();
    if (!WritePadFile(path, read.text))
        std::abort();
}

void writeSeeds(const SeedWriter &write)
{
    const QString text = QStringLiteral("我们学五笔\n第二行 Latin 123");
    write("utf8", text.toUtf8());
    write("utf8-bom", QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    write("gbk", gbk::encode(text));
    write("binary", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0D", 12));
}
