#pragma once
// Writing a whole file so that a failure is seen and leaves nothing half done.
#include <QByteArray>
#include <QString>

namespace zu {

// Writes bytes as the whole content of path. A new or regular file is written
// through QSaveFile: the bytes go to a temporary file beside it that replaces
// the file only once everything was written, so a failed write leaves no
// partial file and an existing file as it was. A path that names a device or
// a pipe (which cannot be replaced) is written directly, every write and the
// final flush checked. Returns false on any failure, with the reason in error.
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace zu
