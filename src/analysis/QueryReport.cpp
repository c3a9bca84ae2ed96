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

QueryAnswer AnswerQuery(const ProgramData &data, const QString &c, const QString &searchAddress)
{
    const CharacterAnalysis a = AnalyseCharacter(data, c);
    QueryAnswer answer;
    answer.found = a.known();

    QStringList codes{kNoCode};
    QStringList roots{kNoCode};
    if (a.known()) {
        // The roots of the full code: all pairs of the root string, each
        // pointing to the full code's letter in its place.
        const CharRecord &record = data.files.charRecords[size_t(a.charIndex)];
        codes = AllCodes(record);
        if (codes.isEmpty())
            codes << kNoCode;
        const std::vector<RootMark> marks = RootMarks(data.rootTable, c, record.code1);
        if (!marks.empty())
            roots.clear();
        for (const RootMark &m : marks)
            roots << QStringLiteral("%1(%2)").arg(m.root, m.root.left(1).toUpper());
    }

    answer.text = c + u'\n'
                  + QStringLiteral("  拼音：") + a.readings + u'\n'
                  + QStringLiteral("  编码：") + codes.join(u' ') + u'\n'
                  + QStringLiteral("  拆分：") + roots.join(u' ') + u'\n'
                  + QStringLiteral("  搜索：") + searchAddress + u'\n';
    return answer;
}

} // namespace zu
