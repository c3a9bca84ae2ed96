/*
 * Reads the tab-separated exception list into a hash and formats the note for a listed character;
 * compiledIn parses the embedded resource once.
 */
#include "analysis/CodeExceptions.h"

#include <QFile>
#include <QRegularExpression>

namespace zu {

CodeExceptions CodeExceptions::parse(const QString &text)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{1,4}$"));
    CodeExceptions out;
    for (QStringView line : QStringView(text).split(u'\n')) {
        const QList<QStringView> fields = line.trimmed().split(u'\t');
        // Trimming lets CR LF endings pass. A line with a third field is skipped, and a repeated
        // character keeps its later code.
        if (fields.size() != 2 || fields[0].isEmpty() || !code.match(fields[1]).hasMatch())
            continue;
        out.m_codes.insert(fields[0].toString(), fields[1].toString());
    }
    return out;
}

const CodeExceptions &CodeExceptions::compiledIn()
{
    static const CodeExceptions list = [] {
        QFile file(QStringLiteral(":/pictures/codeexceptions.txt"));
        // The static is initialised on first use only; a missing resource leaves the list empty,
        // so note returns empty for every character.
        return file.open(QIODevice::ReadOnly) ? parse(QString::fromUtf8(file.readAll())) : CodeExceptions{};
    }();
    return list;
}

QString CodeExceptions::note(const QString &c) const
{
    const auto it = m_codes.constFind(c);
    if (it == m_codes.cend())
        return {};
    return QStringLiteral("词典编码 %1 与拆分不一致").arg(*it);
}

} // namespace zu
