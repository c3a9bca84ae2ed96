#include "analysis/SplitReport.h"

namespace zu {

SplitLine FindSplitLine(const QString &report, const QString &c)
{
    SplitLine line;
    const qsizetype headerEnd = report.indexOf(u'\n');
    if (c.isEmpty() || headerEnd < 0)
        return line;
    const QStringList header = report.left(headerEnd).trimmed().split(u'\t');
    const qsizetype charColumn = header.indexOf(QStringLiteral("char"));
    const qsizetype rootColumn = header.indexOf(QStringLiteral("root_string"));
    const qsizetype strokeColumn = header.indexOf(QStringLiteral("strokes"));
    const qsizetype flagColumn = header.indexOf(QStringLiteral("flag"));
    if (charColumn != 0 || rootColumn < 0 || strokeColumn < 0 || flagColumn < 0)
        return line;

    const qsizetype start = report.indexOf(u'\n' + c + u'\t', headerEnd);
    if (start < 0)
        return line;
    qsizetype end = report.indexOf(u'\n', start + 1);
    if (end < 0)
        end = report.size();
    const QStringList fields = report.mid(start + 1, end - start - 1).remove(u'\r').split(u'\t');
    if (fields.size() < header.size())
        return line;

    line.found = true;
    line.rootString = fields[rootColumn];
    for (const QString &root : fields[strokeColumn].split(u'/', Qt::SkipEmptyParts)) {
        QList<int> strokes;
        for (const QString &index : root.split(u',', Qt::SkipEmptyParts))
            strokes << index.toInt();
        line.rootStrokes << strokes;
    }
    line.flags = fields[flagColumn].split(QStringLiteral("; "), Qt::SkipEmptyParts);
    return line;
}

QString StrokesOf(const QString &strokeTable, const QString &c)
{
    if (c.isEmpty())
        return {};
    const QString key = c + u'#';
    qsizetype at = strokeTable.startsWith(key) ? 0 : strokeTable.indexOf(u'\n' + key);
    if (at < 0)
        return {};
    at = strokeTable.indexOf(key, at) + key.size();
    const qsizetype end = strokeTable.indexOf(u'*', at);
    const qsizetype lineEnd = strokeTable.indexOf(u'\n', at);
    if (end < 0 || (lineEnd >= 0 && lineEnd < end))
        return {};
    return strokeTable.mid(at, end - at);
}

} // namespace zu
