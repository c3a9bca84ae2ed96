#pragma once
// The type-along sitting kept between runs, in typealong.json in the learner's
// data folder: the text being typed (bundled, opened or pasted: the text itself
// is kept, so a pasted one survives), what was typed of it, the figures so far,
// and the text chooser's last choice.
//
// The file is written whole through a temporary file and read only when it is
// a plain file within the data files' size bound (kMaxDataFileSize); a file
// that fails a check is not used and a new sitting begins.
#include "typing/TypeAlong.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zu {

struct KeptTypeAlong {
    TypeAlongState sitting;
    QString source;        // a catalogue id, or "pasted", "file", "generated"
    QString title;         // what the text is called where the position is shown
    QString choice;        // the chooser's last choice (a catalogue id), or empty
    qint64 sittingId = 0;  // the sitting's row in the progress file; 0 before it is stored
    QDateTime start;       // when the sitting began
};

// typealong.json in QStandardPaths::AppDataLocation.
QString KeptTypeAlongPath();

QByteArray EncodeKeptTypeAlong(const KeptTypeAlong &kept);
// nullopt when the bytes are not a kept sitting that hangs together.
std::optional<KeptTypeAlong> DecodeKeptTypeAlong(const QByteArray &bytes);

// False, with the reason in error, when the file could not be written (or
// would exceed the size bound).
bool SaveKeptTypeAlong(const QString &path, const KeptTypeAlong &kept, QString *error = nullptr);
std::optional<KeptTypeAlong> LoadKeptTypeAlong(const QString &path);

} // namespace zu
