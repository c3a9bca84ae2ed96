#pragma once
// What every fuzz target shares: the libFuzzer entry points, and the seeds each
// target makes for itself with the program's own writers.
//
// A target defines
//   void fuzzOne(const QByteArray &input);          // one run over one input
//   void writeSeeds(const SeedWriter &write);       // its starting corpus
// and includes this header once. Run with ZU_FUZZ_WRITE_SEEDS=<folder>, the
// target writes its seeds there and exits instead of fuzzing.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

// The input as an open read-only device, for the readers.
class InputBuffer : public QBuffer {
public:
    explicit InputBuffer(const QByteArray &input)
    {
        setData(input);
        open(QIODevice::ReadOnly);
    }
};

using SeedWriter = std::function<void(const char *name, const QByteArray &bytes)>;

void fuzzOne(const QByteArray &input);
void writeSeeds(const SeedWriter &write);

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QByteArray folder = qgetenv("ZU_FUZZ_WRITE_SEEDS");
    if (folder.isEmpty())
        return 0;
    const QString dir = QString::fromLocal8Bit(folder);
    QDir().mkpath(dir);
    bool ok = true;
    writeSeeds([&](const char *name, const QByteArray &bytes) {
        QFile f(dir + u'/' + QLatin1String(name));
        ok = ok && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    });
    if (!ok)
        std::fprintf(stderr, "cannot write seeds to %s\n", folder.constData());
    std::exit(ok ? 0 : 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzOne(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
