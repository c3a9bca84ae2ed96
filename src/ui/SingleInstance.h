#pragma once
// Only one copy of the program runs per user: the first holds a lock file for
// as long as it lives; a lock left by a copy that crashed is taken over.
#include <QLockFile>
#include <QString>

namespace zu {

class SingleInstance {
public:
    // lockPath empty: the user's runtime folder.
    explicit SingleInstance(const QString &lockPath = {});

    // True when this is the only running copy (it now holds the lock).
    bool acquire();

    static QString defaultLockPath();

private:
    QLockFile m_lock;
};

} // namespace zu
