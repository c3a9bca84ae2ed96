#include "typing/PadFile.h"

#include "data/OutputFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace zu {
namespace {

// A file, pipe, device or folder at path (a dangling link included).
bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Renames path to path.unread-<time> (a name not yet in use); the new name,
// or empty when it could not be moved.
QString keepAside(const QString &path)
{
    const QString base = path + QStringLiteral(".unread-")
                         + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; present(aside); ++n)
        aside = base + u'-' + QString::number(n);
    return QFile::rename(path, aside) || QDir().rename(path, aside) ? aside : QString();
}

// Why the bytes are not a pad this program wrote; empty when they are.
QString refusal(const QByteArray &bytes, QString &text)
{
    if (bytes.contains('\0'))
        return QStringLiteral("含零字节，不是文本");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8(bytes);
    if (utf8.hasError()) {
        text.clear();
        return QStringLiteral("不是 UTF-8 编码");
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return {};
}

} // namespace

PadFileRead ReadPadFile(const QString &path)
{
    PadFileRead read;
    if (path.isEmpty() || !present(path))
        return read;
    const QFileInfo info(path);
    QString why;
    if (!info.isFile()) {
        why = QStringLiteral("不是普通文件");
    } else if (info.size() > kMaxPadFileBytes) {
        why = QStringLiteral("大于 %1 MB").arg(kMaxPadFileBytes >> 20);
    } else {
        QFile f(path);
        // A file that cannot be opened would be replaced by the next write
        // unread: it is kept aside like the others.
        // Read up to the size just checked (a buffer of the bound itself would
        // cost 64 MB for every start).
        why = f.open(QIODevice::ReadOnly) ? refusal(f.read(std::min(f.size(), kMaxPadFileBytes)), read.text)
                                          : QStringLiteral("无法打开（%1）").arg(f.errorString());
    }
    if (why.isEmpty())
        return read;
    read.keptAside = keepAside(path);
    read.problem = read.keptAside.isEmpty()
                       ? QStringLiteral("录入框文件 %1 %2，未读入，也未能改名。").arg(QDir::toNativeSeparators(path), why)
                       : QStringLiteral("录入框文件%1，未读入，已原样改名为 %2。")
                             .arg(why, QDir::toNativeSeparators(read.keptAside));
    return read;
}

bool WritePadFile(const QString &path, const QString &text, QString *error, QString *keptAside)
{
    if (present(path) && !QFileInfo(path).isFile()) {
        const QString aside = keepAside(path);
        if (keptAside)
            *keptAside = aside;
        if (aside.isEmpty()) {
            if (error)
                *error = QStringLiteral("不是普通文件，也无法改名");
            return false;
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Nothing but a new or regular file remains at path: written through a
    // temporary file, never into a pipe or a device.
    return WriteWholeFile(path, text.toUtf8(), error);
}

int PadSaveDelay(qint64 firstUnsavedMs, qint64 nowMs)
{
    const qint64 untilLatest = firstUnsavedMs + kPadMaxWaitMs - nowMs;
    return int(std::clamp<qint64>(std::min<qint64>(kPadPauseMs, untilLatest), 0, kPadPauseMs));
}

} // namespace zu
