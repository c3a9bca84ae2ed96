/*
 * Keeps a type-along sitting between runs as two files: the target text, and a compact JSON state
 * that names the text by its length and SHA-1. SaveKeptTypeAlong encodes the state and checks both
 * byte sizes before writing anything. It then writes the text, when asked, and only after that the
 * state. LoadKeptTypeAlong needs both files, and DecodeKeptTypeAlong accepts the state only when
 * every field is present and well typed and the text matches. TypeAlong::resume then has to accept
 * the rebuilt sitting. Trailing untried marks are dropped on encode and padded back on decode.
 */
#include "typing/KeptTypeAlong.h"

#include "data/DataFiles.h"
#include "data/OutputFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace zu {
namespace {
// Decoding accepts exactly this version; a state with any other version is not used.
constexpr int kVersion = 1;

// A whole number field that must be there; JSON numbers are doubles.
std::optional<qint64> count(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Rejects negatives and fractions (12.5 fails, since qint64(12.5) is 12). It also rejects
    // anything above 9.0e15, which stays under 2^53, so the double still holds the whole number
    // exactly.
    if (d < 0 || d > 9.0e15 || d != double(qint64(d)))
        return std::nullopt;
    return qint64(d);
}
} // namespace

QString KeptTypeAlongPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/typealong.json");
}

QString KeptTextPath(const QString &statePath)
{
    const QFileInfo state(statePath);
    // completeBaseName drops only the last suffix: "/d/typealong.json" gives "/d/typealong.txt",
    // and "/d/a.b.json" gives "/d/a.b.txt".
    return state.path() + u'/' + state.completeBaseName() + QStringLiteral(".txt");
}

QByteArray KeptTextHash(const QString &text)
{
    // Hashes the UTF-8 bytes and hex-encodes them, so the hash fits a JSON string as Latin-1 and
    // compares byte for byte on decode.
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

QByteArray EncodeKeptTypeAlong(const KeptTypeAlong &k, const QByteArray &textHash)
{
    QJsonObject o;
    o[QStringLiteral("version")] = kVersion;
    o[QStringLiteral("textLength")] = double(k.sitting.target.size());
    // A caller that already holds the hash passes it in, so a long text is not hashed again at
    // every save.
    o[QStringLiteral("textSha1")] = QString::fromLatin1(textHash.isEmpty() ? KeptTextHash(k.sitting.target) : textHash);
    o[QStringLiteral("typed")] = k.sitting.typed;
    // The places not yet tried at the end are left out: the state grows with
    // the part typed, not with the text.
    QString marks = k.sitting.marks;
    // For example, marks "ox---" are stored as "ox". A marks string made only of '-' is stored
    // empty.
    while (marks.endsWith(u'-'))
        marks.chop(1);
    o[QStringLiteral("marks")] = marks;
    o[QStringLiteral("keys")] = k.sitting.keys;
    o[QStringLiteral("backspaces")] = k.sitting.backspaces;
    o[QStringLiteral("corrections")] = k.sitting.corrections;
    o[QStringLiteral("elapsedMs")] = double(k.sitting.elapsedMs);
    o[QStringLiteral("limitMs")] = double(k.sitting.limitMs);
    o[QStringLiteral("skipPunctuation")] = k.sitting.skipPunctuation;
    o[QStringLiteral("source")] = k.source;
    o[QStringLiteral("title")] = k.title;
    o[QStringLiteral("choice")] = k.choice;
    o[QStringLiteral("sittingId")] = double(k.sittingId);
    // An invalid start is stored as an empty string, which decoding turns back into an invalid
    // QDateTime.
    o[QStringLiteral("start")] = k.start.isValid() ? k.start.toUTC().toString(Qt::ISODateWithMs) : QString();
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<KeptTypeAlong> DecodeKeptTypeAlong(const QByteArray &bytes, const QString &target)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const auto text = [&](const char *key) -> std::optional<QString> {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isString() ? std::optional(v.toString()) : std::nullopt;
    };
    const std::optional<qint64> version = count(o, "version"), keys = count(o, "keys"),
                                backspaces = count(o, "backspaces"), corrections = count(o, "corrections"),
                                elapsed = count(o, "elapsedMs"), limit = count(o, "limitMs"),
                                sittingId = count(o, "sittingId"), length = count(o, "textLength");
    const std::optional<QString> hash = text("textSha1"), typed = text("typed"), marks = text("marks"),
                                 source = text("source"), title = text("title"), choice = text("choice"),
                                 start = text("start");
    const QJsonValue skip = o.value(QStringLiteral("skipPunctuation"));
    // Every field must be present with its JSON type. Length and hash must both match the given
    // target, so a text file changed since the save rejects the state. Counts are bounded by
    // INT_MAX before they are narrowed. Marks longer than the target are refused, so the padding
    // below is never negative.
    if (version != kVersion || !keys || !backspaces || !corrections || !elapsed || !limit || !sittingId || !length
        || *length != target.size() || !hash || hash->toLatin1() != KeptTextHash(target) || !typed || !marks
        || !source || !title || !choice || !start || !skip.isBool() || *keys > INT_MAX
        || *backspaces > INT_MAX || *corrections > INT_MAX || marks->size() > target.size())
        return std::nullopt;

    KeptTypeAlong k;
    // The dropped trailing marks come back, for example a five-character target with marks "ox"
    // gives "ox---".
    const QString allMarks = *marks + QString(target.size() - marks->size(), u'-');
    k.sitting = {target, *typed, allMarks, int(*keys), int(*backspaces), int(*corrections), *elapsed, *limit,
                 skip.toBool()};
    // When TypeAlong::resume rejects the rebuilt sitting, the whole kept state is discarded.
    if (!TypeAlong::resume(k.sitting))
        return std::nullopt;
    k.source = *source;
    k.title = *title;
    k.choice = *choice;
    k.sittingId = *sittingId;
    k.start = QDateTime::fromString(*start, Qt::ISODateWithMs);
    // An empty string parses to an invalid time and is accepted; only a nonempty string that fails
    // to parse rejects the state.
    if (!start->isEmpty() && !k.start.isValid())
        return std::nullopt;
    return k;
}

bool SaveKeptTypeAlong(const QString &path, const KeptTypeAlong &kept, bool writeText, const QByteArray &textHash,
                       QString *error)
{
    // The text is encoded before the size check, so both bounds are tested before any file is
    // touched.
    const QByteArray text = writeText ? kept.sitting.target.toUtf8() : QByteArray();
    const QByteArray state = EncodeKeptTypeAlong(kept, textHash);
    if (text.size() > kMaxDataFileSize || state.size() > kMaxDataFileSize) {
        if (error)
            *error = QStringLiteral("too large to keep");
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The short-circuit order means a failed text write leaves the old state file as it was. A
    // state is never written after its text failed.
    return (!writeText || WriteWholeFile(KeptTextPath(path), text, error)) && WriteWholeFile(path, state, error);
}

std::optional<KeptTypeAlong> LoadKeptTypeAlong(const QString &path)
{
    const auto read = [](const QString &file) -> std::optional<QByteArray> {
        QFile f(file);
        if (dataFileProblem(file) || !f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    };
    const std::optional<QByteArray> state = read(path), text = read(KeptTextPath(path));
    // Either file missing or refused means no kept sitting, and a new one begins.
    if (!state || !text)
        return std::nullopt;
    // The text is decoded from UTF-8, the same encoding the hash was computed over.
    return DecodeKeptTypeAlong(*state, QString::fromUtf8(*text));
}

} // namespace zu
