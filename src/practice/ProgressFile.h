#pragma once
// What the file at the progress path is, found out without writing a byte to
// it, and the rename that keeps an unusable file aside.
//
// Only a file that is ours may be opened for writing: a missing or empty file,
// an empty database, or one that carries our application_id (any schema
// version up to the current one, older ones migrate in place). A file written
// before the application_id was set is ours when its user_version is 1 and its
// tables are ours with our columns. Any other database belongs to some other
// program and is never written; a file SQLite calls damaged is kept aside; a
// file that stays locked, or that we may not write, is left exactly as it is.
#include <QString>

namespace zu::practice {

// "zuwb": written into the header of every progress file.
constexpr qint32 kProgressApplicationId = 0x7A757762;

// How long a locked file is waited for before giving up, in milliseconds.
constexpr int kProgressBusyWaitMs = 5000;

struct ProgressFileCheck {
    enum Verdict {
        New,      // missing, empty, or an empty database: ours to create
        Ours,     // our schema; version says which
        Newer,    // ours, from a newer program: left alone
        Foreign,  // another program's database: kept aside untouched
        Damaged,  // not a database, corrupt, or not a regular file: kept aside
        Busy,     // still locked after the wait: left alone
        Unwritable, // may not be written (or not even read): left alone
    };
    Verdict verdict = New;
    int version = 0;        // the file's user_version (Ours, Newer)
    bool hasAppId = false;  // the header already carries our application_id
    QString detail;         // SQLite's message or what did not match
};

// Looks at path through a read-only connection (opened as connectionName and
// closed again), waiting up to busyWaitMs for a lock. schemaSql: the
// statements that create our tables, to compare the file's tables with.
ProgressFileCheck CheckProgressFile(const QString &path, const QString &connectionName, int schemaVersion,
                                    const QStringList &schemaSql, int busyWaitMs = kProgressBusyWaitMs);

// Renames path, with the journal files SQLite keeps beside it, to
// path.unusable-<UTC time> (a name not yet in use). Returns the new name, or an
// empty string when there was nothing to move or it could not be moved.
QString KeepProgressFileAside(const QString &path);

} // namespace zu::practice
