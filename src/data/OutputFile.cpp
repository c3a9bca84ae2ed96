/*
 * Writes a whole file in one step. An existing device or pipe is written into directly; any other
 * path is replaced through QSaveFile. Both paths share writeAndCheck, which fails on a short write
 * or a failed flush.
 */
#include "data/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zu {
namespace {

template <typename File>
bool writeAndCheck(File &f, const QByteArray &bytes, QString *error)
{
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    if (!ok && error)
        *error = f.errorString();
    return ok;
}

} // namespace

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // A device or pipe: replacing it would be wrong, so write into it.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (error)
                *error = f.errorString();
            return false;
        }
        const bool ok = writeAndCheck(f, bytes, error);
        f.close();
        return ok;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (!writeAndCheck(f, bytes, error)) {
        // Cancelling makes QSaveFile drop the temporary file, so an existing file stays unchanged.
        f.cancelWriting();
        return false;
    }
    // commit puts the temporary file in place of the target; only then does the new content
    // appear.
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace zu
