/*
 * Turns fortune files into bundled practice texts. fortuneTexts splits a file at lines that hold
 * only '%', cleans each record with cleanLines, and hands the lines to poem or prose by kind.
 * readFortuneTexts does this for three named files in a fixed order and concatenates the results.
 * Records that fail the checks in poem or prose are dropped without a report.
 */
#include "sources/FortuneTexts.h"

#include "typing/Punctuation.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace zu::datagen {
namespace {

constexpr int kMaxHeadingLength = 16;
constexpr int kTitleWords = 10; // characters of an untitled text that name it

QStringList cleanLines(const QString &record)
{
    // Removes terminal control sequences such as ESC[1;31m and ESC[0m, so colour codes never reach
    // a text.
    static const QRegularExpression escape(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]"));
    QString text = record;
    text.remove(escape);
    text.replace(QChar(0xA0), u' ');
    QStringList lines;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        // A blank line is kept only directly after a non-blank one. This drops leading blanks and
        // shrinks runs of blanks to one; the loop below removes a trailing blank.
        if (!line.isEmpty() || (!lines.isEmpty() && !lines.last().isEmpty()))
            lines << line;
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString withoutBrackets(QString s)
{
    s.remove(u'《').remove(u'》');
    return s.trimmed();
}

QString afterLabel(const QString &line, const QString &label)
{
    QString s = line;
    if (s.startsWith(label))
        s = s.mid(label.size());
    // Both the ASCII and the full-width colon are accepted. A line without the label still loses a
    // leading colon.
    if (s.startsWith(u':') || s.startsWith(u'：'))
        s = s.mid(1);
    return s.trimmed();
}

std::optional<BundledText> poem(QStringList lines, TextKind kind)
{
    // A poem needs a title line, an author line and at least one more line; shorter records are
    // dropped.
    if (lines.size() < 3)
        return std::nullopt;
    // Removes bracketed spans in ASCII or full-width brackets, including mixed pairs such as （…).
    static const QRegularExpression years(QStringLiteral("[（(][^）)]*[）)]"));
    BundledText t{kind, withoutBrackets(afterLabel(lines[0], QStringLiteral("题目"))),
                  afterLabel(lines[1], QStringLiteral("作者")).remove(years).trimmed(), {}};
    // Drops the title and author lines, then any blank lines before the first verse.
    lines = lines.mid(2);
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    t.body = lines.join(u'\n');
    return t;
}

bool isSentence(const QString &line)
{
    static const QRegularExpression stops(QStringLiteral("[，。；：？！,.;:?!]"));
    return line.contains(stops);
}

std::optional<BundledText> prose(QStringList lines, const std::function<bool(QChar)> &isKnown)
{
    // The attribution: from the first line that begins with "--" on.
    QString attribution;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral("--"))) {
            // Joins every line from the marker on with spaces, cuts the leading "--", and
            // collapses runs of white space to one space.
            attribution = lines.mid(i).join(u' ').mid(2).simplified();
            lines = lines.mid(0, i);
            break;
        }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;

    // Counts only non-space characters. For example, with 100 characters, 70 of them known and 20
    // typed punctuation, typed is 90, which is below 95, so the record is dropped even though 70
    // known is at least 60.
    int known = 0, typed = 0, all = 0;
    for (const QString &line : lines)
        for (QChar c : line) {
            if (c.isSpace())
                continue;
            ++all;
            known += isKnown(c);
            typed += isKnown(c) || isTypedPunctuation(c);
        }
    if (known < kMinProseCharacters || typed < kMinProseShare * all)
        return std::nullopt;

    BundledText t{TextKind::Prose, {}, attribution, {}};
    // A first line becomes the title only if another line follows it, it has at most 16 code
    // units, and it contains no sentence punctuation.
    if (lines.size() > 1 && lines[0].size() <= kMaxHeadingLength && !isSentence(lines[0])) {
        t.title = withoutBrackets(lines.takeFirst());
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
    } else if (const qsizetype open = attribution.indexOf(u'《'), close = attribution.indexOf(u'》');
               open >= 0 && close > open) {
        // 辛弃疾《贺新郎》: the work is the title, the rest the author;
        // 《论语》季氏: a part named after the work joins the title.
        t.title = attribution.mid(open + 1, close - open - 1);
        const QString part = attribution.mid(close + 1).trimmed();
        if (!part.isEmpty())
            t.title += QStringLiteral("·") + part;
        t.author = attribution.left(open).trimmed();
    } else {
        // The title is the first ten known characters of the text plus an ellipsis. Punctuation
        // and unknown characters are skipped.
        QString words;
        for (QChar c : lines.join(QString()))
            if (isKnown(c) && words.size() < kTitleWords)
                words += c;
        t.title = words + QStringLiteral("…");
    }
    t.body = lines.join(u'\n');
    // An untitled text still gets the ellipsis, so this check rejects a title line or work name
    // that is empty once brackets are removed.
    if (t.title.isEmpty() || t.body.isEmpty())
        return std::nullopt;
    return t;
}

} // namespace

std::vector<BundledText> fortuneTexts(const QString &file, TextKind kind, const std::function<bool(QChar)> &isKnown)
{
    std::vector<BundledText> out;
    QString text = file;
    // Line ends are normalised first so that the multiline ^%$ pattern also matches separator
    // lines that end in CRLF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static const QRegularExpression separator(QStringLiteral("^%$"), QRegularExpression::MultilineOption);
    for (const QString &record : text.split(separator)) {
        const QStringList lines = cleanLines(record);
        const std::optional<BundledText> t = kind == TextKind::Prose ? prose(lines, isKnown) : poem(lines, kind);
        if (t)
            out.push_back(*t);
    }
    return out;
}

std::vector<BundledText> readFortuneTexts(const QString &dir, const std::function<bool(QChar)> &isKnown)
{
    // This order puts the poems first: tang300, then song100, then the prose collection.
    const std::pair<const char *, TextKind> files[] = {
        {"tang300", TextKind::TangPoem}, {"song100", TextKind::SongLyric}, {"chinese", TextKind::Prose}};
    std::vector<BundledText> out;
    for (const auto &[name, kind] : files) {
        QFile f(dir + u'/' + QLatin1String(name));
        // A missing file stops the whole read, and nothing from earlier files is returned.
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + f.fileName().toStdString()
                                     + " (Debian package fortunes-zh)");
        const std::vector<BundledText> texts = fortuneTexts(QString::fromUtf8(f.readAll()), kind, isKnown);
        out.insert(out.end(), texts.begin(), texts.end());
    }
    return out;
}

} // namespace zu::datagen
