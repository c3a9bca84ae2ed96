/*
 * Converts the practice texts between the texts.dat line format and BundledText values.
 * writeBundledTexts refuses any text that would break the format, then joins each header and body.
 * parseBundledTexts reverses this strictly and rejects the whole file on any deviation.
 * BundledTexts::load wraps the parser in the shared data-file checks, turning a refused file into
 * a damaged-file problem.
 */
#include "data/BundledTexts.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>

namespace zu {
namespace {

// The exact first line every file must begin with, compared as a whole line.
constexpr QLatin1StringView kFirstLine("zuwubi-texts 1");
// The kinds kindOf tries, in order, when mapping a file key back to a kind.
constexpr std::array kKinds = {TextKind::Prose, TextKind::TangPoem, TextKind::SongLyric};

// C0 controls below 0x20 (so tab and line feed too), DEL and the C1 range 0x7f–0x9f; a tab in a
// title or author therefore fails.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f);
}

bool hasControl(const QString &s)
{
    for (QChar c : s)
        if (isControl(c))
            return true;
    return false;
}

// An unknown key yields nullopt, which makes the parser refuse the file.
std::optional<TextKind> kindOf(const QString &key)
{
    for (TextKind k : kKinds)
        if (kindKey(k) == key)
            return k;
    return std::nullopt;
}

} // namespace

QString kindKey(TextKind kind)
{
    switch (kind) {
    case TextKind::Prose: return QStringLiteral("prose");
    case TextKind::TangPoem: return QStringLiteral("tang");
    case TextKind::SongLyric: return QStringLiteral("song");
    }
    // Reached only for a value outside the enum; the empty string matches no key.
    return {};
}

QString kindName(TextKind kind)
{
    switch (kind) {
    case TextKind::Prose: return QStringLiteral("文选");
    case TextKind::TangPoem: return QStringLiteral("唐诗");
    case TextKind::SongLyric: return QStringLiteral("宋词");
    }
    return {};
}

std::optional<QByteArray> writeBundledTexts(const std::vector<BundledText> &texts)
{
    QString out = kFirstLine + u'\n';
    for (const BundledText &t : texts) {
        const QStringList lines = t.body.split(u'\n');
        // A body of only line feeds, such as "\n\n" splitting into three empty lines, is refused
        // like an empty body.
        const bool bodyEmpty = std::all_of(lines.cbegin(), lines.cend(), [](const QString &l) { return l.isEmpty(); });
        if (t.title.isEmpty() || bodyEmpty || hasControl(t.title) || hasControl(t.author))
            return std::nullopt;
        for (const QString &line : lines)
            if (hasControl(line))
                return std::nullopt;
        // Joined, not substituted: a title may itself hold "%1".
        out += u'@' + kindKey(t.kind) + u'\t' + t.title + u'\t' + t.author + u'\t' + QString::number(lines.size())
               + u'\n';
        // The header's count is the number of lines from this same split, so the parser takes back
        // exactly this body and the trailing line feed ends it.
        out += t.body + u'\n';
    }
    return out.toUtf8();
}

std::optional<std::vector<BundledText>> parseBundledTexts(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // A single call decodes the whole file; invalid UTF-8, or a file not ending in a line feed, is
    // refused.
    if (utf8.hasError() || !text.endsWith(u'\n'))
        return std::nullopt;
    QStringList lines = text.split(u'\n');
    // Splitting on the final line feed leaves one empty string after it.
    lines.removeLast(); // after the final line feed
    if (lines.isEmpty() || lines.first() != kFirstLine)
        return std::nullopt;

    std::vector<BundledText> texts;
    // at steps over each header and its counted body, so the loop ends exactly at the last line or
    // refuses the file.
    for (qsizetype at = 1; at < lines.size();) {
        const QString &header = lines[at++];
        if (!header.startsWith(u'@'))
            return std::nullopt;
        const QStringList fields = header.mid(1).split(u'\t');
        if (fields.size() != 4)
            return std::nullopt;
        const std::optional<TextKind> kind = kindOf(fields[0]);
        bool numeric = false;
        // "+3" or "03" still parse as 3 but differ from QString::number(3), so the comparison
        // below rejects them.
        const qsizetype count = fields[3].toLongLong(&numeric);
        // The count is written plainly (no sign, no leading zero), as the writer writes it.
        if (!kind || fields[1].isEmpty() || !numeric || fields[3] != QString::number(count) || count < 1
            || count > lines.size() - at
            || hasControl(fields[1]) || hasControl(fields[2]))
            return std::nullopt;
        const QStringList body = lines.mid(at, count);
        at += count;
        bool anyText = false;
        for (const QString &line : body) {
            if (hasControl(line))
                return std::nullopt;
            anyText = anyText || !line.isEmpty();
        }
        if (!anyText)
            return std::nullopt;
        texts.push_back({*kind, fields[1], fields[2], body.join(u'\n')});
    }
    return texts;
}

BundledTexts BundledTexts::load(const QString &appDir)
{
    BundledTexts out;
    const QString path = appDir + QLatin1String(fileName);
    // Existence, plain-file and size checks come before the file is opened.
    std::optional<DataFileProblem::Kind> problem = dataFileProblem(path);
    if (!problem) {
        QFile f(path);
        std::optional<std::vector<BundledText>> texts;
        // If opening fails, texts stays empty, which counts as damaged.
        if (f.open(QIODevice::ReadOnly))
            texts = parseBundledTexts(f.readAll());
        if (texts)
            out.texts = std::move(*texts);
        else
            problem = DataFileProblem::Damaged;
    }
    if (problem)
        out.problem = DataFileProblem{QLatin1String(fileName), path, *problem};
    return out;
}

} // namespace zu
