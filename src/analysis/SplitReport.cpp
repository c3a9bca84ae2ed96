/*
 * Parses the tab-separated decomposition report into a per-character table, and finds one
 * character's stroke list in a stroke table.
 */
#include "analysis/SplitReport.h"

namespace zu {

SplitReport::SplitReport(const QString &report)
{
    const QStringList lines = report.split(u'\n');
    const QStringList header = lines.value(0).trimmed().split(u'\t');
    const qsizetype rootColumn = header.indexOf(QStringLiteral("root_string"));
    const qsizetype strokeColumn = header.indexOf(QStringLiteral("strokes"));
    const qsizetype flagColumn = header.indexOf(QStringLiteral("flag"));
    // The header must begin with char and name the other three columns anywhere; otherwise the
    // table stays empty.
    if (header.indexOf(QStringLiteral("char")) != 0 || rootColumn < 0 || strokeColumn < 0 || flagColumn < 0)
        return;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = QString(lines[i]).remove(u'\r').split(u'\t');
        // Short lines and lines without a character are skipped; a later line for the same
        // character replaces an earlier one.
        if (fields.size() < header.size() || fields[0].isEmpty())
            continue;
        SplitLine line;
        line.found = true;
        line.rootString = fields[rootColumn];
        for (const QString &root : fields[strokeColumn].split(u'/', Qt::SkipEmptyParts)) {
            QList<int> strokes;
            for (const QString &index : root.split(u',', Qt::SkipEmptyParts))
                strokes << index.toInt();
            line.rootStrokes << strokes;
        }
        line.flags = fields[flagColumn].split(QStringLiteral("; "), Qt::SkipEmptyParts);
        m_lines.insert(fields[0], line);
    }
}

QString StrokesOf(const QString &strokeTable, const QString &c)
{
    if (c.isEmpty())
        return {};
    const QString key = c + u'#';
    // c# counts only at the table's start or right after a line break, so c inside another line's
    // strokes is not matched.
    qsizetype at = strokeTable.startsWith(key) ? 0 : strokeTable.indexOf(u'\n' + key);
    if (at < 0)
        return {};
    at = strokeTable.indexOf(key, at) + key.size();
    const qsizetype end = strokeTable.indexOf(u'*', at);
    const qsizetype lineEnd = strokeTable.indexOf(u'\n', at);
    // A '*' missing before the line's end gives empty rather than text from the next line.
    if (end < 0 || (lineEnd >= 0 && lineEnd < end))
        return {};
    return strokeTable.mid(at, end - at);
}

} // namespace zu
