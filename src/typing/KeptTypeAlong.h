#pragma once
// The type-along sitting kept between runs, in the learner's data folder: the
// text being typed (bundled, opened or pasted: the text itself is kept, so a
// pasted one survives) in typealong.txt, and in typealong.json what was typed
// of it, the figures so far and the text chooser's last choice.
//
// The text is written only when it is new, so that keeping the place while
// typing a long text costs no more than the part typed. The state names the
// text by its length and SHA-1: a text file that was changed or replaced
// leaves the state unused. Both files are written whole through a temporary
// file and read only when they are plain files within the data files' size
// bound (kMaxDataFileSize); a file that fails a check is not used and a new
// sitting begins.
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
// The text's file beside the state's: the same name ending in .txt.
QString KeptTextPath(const QString &statePath);
// The text's SHA-1, as the state names it.
QByteArray KeptTextHash(const QString &text);

// The state without the text. textHash: KeptTextHash(target), or empty to
// have it computed.
QByteArray EncodeKeptTypeAlong(const KeptTypeAlong &kept, const QByteArray &textHash = {});
// nullopt when the bytes are not a kept sitting of text that hangs together.
std::optional<KeptTypeAlong> DecodeKeptTypeAlong(const QByteArray &bytes, const QString &text);

// Writes the state, and first the text when writeText. False, with the reason
// in error, when a file could not be written (or would exceed the size bound).
bool SaveKeptTypeAlong(const QString &path, const KeptTypeAlong &kept, bool writeText,
                       const QByteArray &textHash = {}, QString *error = nullptr);
std::optional<KeptTypeAlong> LoadKeptTypeAlong(const QString &path);

} // namespace zu
