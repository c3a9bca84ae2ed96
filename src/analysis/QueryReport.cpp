#include "analysis/QueryReport.h"

#include "analysis/CharacterAnalysis.h"

#include <algorithm>

namespace zu {

QStringList SplitCharacters(const QString &text)
{
    QStringList out;
    for (qsizetype at = 0; at < text.size();) {
        const QString c = FirstCharacter(text.mid(at, 2));
        out << c;
        at += c.size();
    }
    return out;
}

QString PrintableText(const QString &text)
{
    QString out = text;
    for (QChar &ch : out)
        if (ch.category() == QChar::Other_Control)
            ch = QChar::ReplacementCharacter;
    return out;
}

QStringList AllCodes(const CharRecord &record)
{
    QStringList codes;
    for (const QString &code : {record.code1, record.code2, record.code3})
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    return codes;
}

QStringList CodesShortestFirst(const CharRecord &record)
{
    QStringList codes = AllCodes(record);
    std::stable_sort(codes.begin(), codes.end(),
                     [](const QString &a, const QString &b) { return a.size() < b.size(); });
    return codes;
}

QStringList CharacterCodes(const ProgramData &data, const QString &c)
{
    const std::optional<CharRecord> record = CharacterRecord(data, c);
    return record ? CodesShortestFirst(*record) : QStringList();
}

std::vector<NamedRoot> NamedRoots(const ProgramData &data, const QString &c, const QString &fullCode,
                                  const QString &rootLegend)
{
    std::vector<NamedRoot> roots;
    // The split from the original root table or, beyond it, the extension.
    QString rootString;
    CharacterRecord(data, c, &rootString);
    for (const RootMark &m : MarkRoots(rootString, fullCode)) {
        const QString name = RootName(rootLegend, m.cell);
        roots.push_back({name.isEmpty() ? m.root : name, m.root.left(1).toUpper(), m.root});
    }
    return roots;
}

QueryAnswer AnswerQuery(const ProgramData &data, const QString &c, const QString &searchAddress,
                        const QString &rootLegend)
{
    const CharacterAnalysis a = AnalyseCharacter(data, c);
    QueryAnswer answer;
    answer.found = a.known();

    QStringList codes{kNoCode};
    QStringList roots{kNoCode};
    if (a.known()) {
        // The roots of the full code: all pairs of the root string, each
        // with the key that carries it. A character whose dictionary code no
        // textbook split gives has the textbook split and a note that says so.
        const CharRecord &record = *a.record;
        codes = AllCodes(record);
        if (codes.isEmpty())
            codes << kNoCode;
        const std::vector<NamedRoot> named = NamedRoots(data, c, record.code1, rootLegend);
        if (!named.empty())
            roots.clear();
        else if (a.lacksSplit())
            roots = QStringList{kNoSplitNote};
        for (const NamedRoot &r : named)
            roots << r.name + u' ' + r.key;
    }

    // What comes from the data files or the command line is printed without
    // control characters, so that damaged data cannot drive the terminal.
    answer.text = PrintableText(c) + u'\n'
                  + QStringLiteral("  拼音：") + PrintableText(a.readings) + u'\n'
                  + QStringLiteral("  编码：") + PrintableText(codes.join(u' ')) + u'\n'
                  + QStringLiteral("  拆分：") + PrintableText(roots.join(QStringLiteral(", ")))
                  + (a.codeNote.isEmpty() ? QString() : QStringLiteral("；") + a.codeNote) + u'\n'
                  + QStringLiteral("  搜索：") + PrintableText(searchAddress) + u'\n';
    return answer;
}

} // namespace zu
