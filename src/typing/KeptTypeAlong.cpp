#include "typing/KeptTypeAlong.h"

#include "data/DataFiles.h"
#include "data/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace zu {
namespace {
constexpr int kVersion = 1;

// A whole number field that must be there; JSON numbers are doubles.
std::optional<qint64> count(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (d < 0 || d > 9.0e15 || d != double(qint64(d)))
        return std::nullopt;
    return qint64(d);
}
} // namespace

QString KeptTypeAlongPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/typealong.json");
}

QByteArray EncodeKeptTypeAlong(const KeptTypeAlong &k)
{
    QJsonObject o;
    o[QStringLiteral("version")] = kVersion;
    o[QStringLiteral("target")] = k.sitting.target;
    o[QStringLiteral("typed")] = k.sitting.typed;
    o[QStringLiteral("marks")] = k.sitting.marks;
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
    o[QStringLiteral("start")] = k.start.isValid() ? k.start.toUTC().toString(Qt::ISODateWithMs) : QString();
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<KeptTypeAlong> DecodeKeptTypeAlong(const QByteArray &bytes)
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
                                sittingId = count(o, "sittingId");
    const std::optional<QString> target = text("target"), typed = text("typed"), marks = text("marks"),
                                 source = text("source"), title = text("title"), choice = text("choice"),
                                 start = text("start");
    const QJsonValue skip = o.value(QStringLiteral("skipPunctuation"));
    if (version != kVersion || !keys || !backspaces || !corrections || !elapsed || !limit || !sittingId || !target
        || !typed || !marks || !source || !title || !choice || !start || !skip.isBool() || *keys > INT_MAX
        || *backspaces > INT_MAX || *corrections > INT_MAX)
        return std::nullopt;

    KeptTypeAlong k;
    k.sitting = {*target, *typed, *marks, int(*keys), int(*backspaces), int(*corrections), *elapsed, *limit,
                 skip.toBool()};
    if (!TypeAlong::resume(k.sitting))
        return std::nullopt;
    k.source = *source;
    k.title = *title;
    k.choice = *choice;
    k.sittingId = *sittingId;
    k.start = QDateTime::fromString(*start, Qt::ISODateWithMs);
    if (!start->isEmpty() && !k.start.isValid())
        return std::nullopt;
    return k;
}

bool SaveKeptTypeAlong(const QString &path, const KeptTypeAlong &kept, QString *error)
{
    const QByteArray bytes = EncodeKeptTypeAlong(kept);
    if (bytes.size() > kMaxDataFileSize) {
        if (error)
            *error = QStringLiteral("too large to keep");
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteWholeFile(path, bytes, error);
}

std::optional<KeptTypeAlong> LoadKeptTypeAlong(const QString &path)
{
    if (dataFileProblem(path))
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DecodeKeptTypeAlong(f.readAll());
}

} // namespace zu
