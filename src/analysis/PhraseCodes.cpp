#include "analysis/PhraseCodes.h"

#include "analysis/AnswerJson.h"
#include "analysis/QueryReport.h"

#include <QRegularExpression>

#include <cstdio>

namespace zu {
namespace {

constexpr int kAllFound = 0;
constexpr int kSomeNotFound = 1;
constexpr int kUsageError = 2;
constexpr int kMissingData = 3;

// Letter `index` of the code, or a null char when the code is too short.
QChar letter(const QString &code, int index)
{
    return index < code.size() ? code[index] : QChar();
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

QString PhraseRuleCode(const QStringList &fullCodes)
{
    const qsizetype n = fullCodes.size();
    if (n < 2)
        return {};
    // (character, letter) pairs the rule takes, in order.
    QList<std::pair<qsizetype, int>> picks;
    if (n == 2)
        picks = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    else if (n == 3)
        picks = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    else
        picks = {{0, 0}, {1, 0}, {2, 0}, {n - 1, 0}};
    QString code;
    for (const auto &[ch, index] : picks) {
        const QChar c = letter(fullCodes[ch], index);
        if (c.isNull())
            return {};
        code += c;
    }
    return code;
}

CodeAnswer AnswerCodeQuery(const PhraseTable &table, const QString &phrase)
{
    CodeAnswer answer;
    const QStringList dictionary = table.codesOf(phrase);
    answer.text = phrase + QStringLiteral("\n  词库：")
                  + (dictionary.isEmpty() ? QStringLiteral("无") : dictionary.join(u' ')) + u'\n';

    const QStringList characters = SplitCharacters(phrase);
    if (characters.size() < 2) {
        answer.found = !dictionary.isEmpty();
        return answer;
    }
    QStringList fullCodes, uncoded;
    for (const QString &c : characters) {
        fullCodes << table.fullCode(c);
        if (fullCodes.last().isEmpty() && !uncoded.contains(c))
            uncoded << c;
    }
    const QString rule = PhraseRuleCode(fullCodes);
    answer.found = !rule.isEmpty();
    answer.text += QStringLiteral("  规则：")
                   + (answer.found ? rule : QStringLiteral("无（%1 无编码）").arg(uncoded.join(u' '))) + u'\n';
    return answer;
}

QStringList CodePhrases(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts);
}

int RunCodeCommand(const QString &text, const QString &appDir, AnswerFormat format)
{
    const QStringList phrases = CodePhrases(text);
    if (phrases.isEmpty()) {
        print(stderr, QStringLiteral("zuwubi: --code needs a phrase, e.g. zuwubi --code 中国人民\n"));
        return kUsageError;
    }
    const PhraseTable table = PhraseTable::load(appDir);
    if (table.isEmpty()) {
        print(stderr, QStringLiteral("zuwubi: the phrase table %1%2 is missing or damaged\n")
                          .arg(appDir, PhraseTable::fileName));
        return kMissingData;
    }
    bool allFound = true;
    QString out;
    for (const QString &p : phrases) {
        const CodeAnswer answer = AnswerCodeQuery(table, p);
        allFound = allFound && answer.found;
        out += format == AnswerFormat::Json ? JsonLine(PhraseJson(table, p)) : answer.text;
    }
    print(stdout, out);
    return allFound ? kAllFound : kSomeNotFound;
}

} // namespace zu
