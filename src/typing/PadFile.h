#pragma once
// The typing pad's text kept between runs in a file of the user's data folder
// (typingpad.txt, UTF-8): reading it back, writing it whole, and when to write.
//
// Only a regular file is ever read or written. Whatever the program will not
// read at the pad's path (a pipe or a device, which would block; a folder; a
// file larger than kMaxPadFileBytes, with zero bytes or not UTF-8: not a pad
// this program wrote) is renamed aside (typingpad.txt.unread-<UTC time>)
// before anything is written there, so that it is never overwritten.
#include <QString>

namespace zu {

constexpr qint64 kMaxPadFileBytes = 64 * 1024 * 1024;
// Written a pause of kPadPauseMs after the last change, and never later than
// kPadMaxWaitMs after the first change not yet written, however long the
// typing goes on.
constexpr int kPadPauseMs = 1000;
constexpr int kPadMaxWaitMs = 2000;

struct PadFileRead {
    QString text;      // the kept text; empty when there is none or it was not read
    QString keptAside; // where a file that was not read now is; empty when none was moved
    QString problem;   // for the learner; empty when the file was read or is missing
};

// Reads the pad file at path; a file it will not read is kept aside.
PadFileRead ReadPadFile(const QString &path);

// Writes text as the whole pad file (through a temporary file that replaces it
// once complete), creating the folder and the file when missing. Anything but
// a regular file at path is kept aside first, never written through; keptAside
// then names it. False with error set when the text could not be written.
bool WritePadFile(const QString &path, const QString &text, QString *error = nullptr, QString *keptAside = nullptr);

// How long to wait before writing, at nowMs, when the first change not yet
// written was made at firstUnsavedMs (both on one monotonic clock).
int PadSaveDelay(qint64 firstUnsavedMs, qint64 nowMs);

} // namespace zu
