#include "ui/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace zu {

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lock(lockPath.isEmpty() ? defaultLockPath() : lockPath)
{
    // The lock lives as long as the program; it is never stale while we run.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

QString SingleInstance::defaultLockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/zuwubi.lock");
}

} // namespace zu
