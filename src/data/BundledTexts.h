#pragma once
// The bundled practice texts (texts.dat beside the program): prose and classical
// poems compiled from a Chinese texts package, each with its kind, title and
// author. The file is UTF-8 text, so that it can be read and checked by eye:
//
//   zuwubi-texts 1
//   @<kind>\t<title>\t<author>\t<line count>
//   <that many lines of the text>
//   @…
//
// kind is one of the kindKey() names. A title is never empty; an author may be.
// A text has at least one non-empty line. Tabs appear only in the header line;
// no other control character than the line feed appears anywhere.
//
// The reader takes the whole file or nothing: a file that fails any check
// (not a plain file, over kMaxDataFileSize, not valid UTF-8, a wrong first line,
// a bad header, a count past the end, a control character) gives no texts and
// names the file as damaged.
#include "data/DataFiles.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace zu {

enum class TextKind { Prose, TangPoem, SongLyric };

struct BundledText {
    TextKind kind = TextKind::Prose;
    QString title;
    QString author;
    QString body; // lines joined by '\n'
    friend bool operator==(const BundledText &, const BundledText &) = default;
};

// The kind's name in the file ("prose", "tang", "song").
QString kindKey(TextKind kind);
// The kind as the learner sees it (文选, 唐诗, 宋词).
QString kindName(TextKind kind);

struct BundledTexts {
    static constexpr const char *fileName = "texts.dat";
    std::vector<BundledText> texts;
    std::optional<DataFileProblem> problem; // set when the file could not be used

    // Reads appDir/texts.dat through the data files' checks.
    static BundledTexts load(const QString &appDir);
};

// The file's bytes for texts; nullopt when a text cannot be written (an empty
// title or body, a tab or a line break in a title or author, a control
// character anywhere).
std::optional<QByteArray> writeBundledTexts(const std::vector<BundledText> &texts);
// The texts of a file's bytes; nullopt when the bytes fail a check.
std::optional<std::vector<BundledText>> parseBundledTexts(const QByteArray &bytes);

} // namespace zu
