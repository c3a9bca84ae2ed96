#include "analysis/PhraseCodes.h"

#include "analysis/AnswerJson.h"
#include "analysis/QueryReport.h"
#include "data/StringTables.h"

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

namespace {

// The answer for one phrase, the dictionary's codes of a text given by
// codesOf (shortest first for a character; the longest is its full code).
// phrasesKnown is false when only single characters' codes could be read.
template <typename CodesOf>
CodeAnswer answer(const QString &phrase, CodesOf codesOf, bool phrasesKnown)
{
    CodeAnswer answer;
    const QStringList characters = SplitCharacters(phrase);
    const QStringList dictionary = characters.size() < 2 || phrasesKnown ? codesOf(phrase) : QStringList();
    // What came from the command line is printed without control characters,
    // as --query prints it, so that it cannot drive the terminal.
    answer.text = PrintableText(phrase) + QStringLiteral("\n  词库：")
                  + (!dictionary.isEmpty()                     ? PrintableText(dictionary.join(u' '))
                     : characters.size() < 2 || phrasesKnown ? QStringLiteral("无")
                                                             : QStringLiteral("不明（词库文件缺失或损坏）"))
                  + u'\n';
    if (characters.size() < 2) {
        answer.found = !dictionary.isEmpty();
        return answer;
    }
    QStringList fullCodes, uncoded;
    for (const QString &c : characters) {
        QString full;
        for (const QString &code : codesOf(c))
            if (code.size() > full.size())
                full = code;
        fullCodes << full;
        if (full.isEmpty() && !uncoded.contains(c))
            uncoded << c;
    }
    const QString rule = PhraseRuleCode(fullCodes);
    answer.found = !rule.isEmpty();
    answer.text += QStringLiteral("  规则：")
                   + (answer.found ? PrintableText(rule)
                                   : QStringLiteral("无（%1 无编码）").arg(PrintableText(uncoded.join(u' '))))
                   + u'\n';
    return answer;
}

} // namespace

CodeAnswer AnswerCodeQuery(const PhraseTable &table, const QString &phrase)
{
    return answer(phrase, [&table](const QString &text) { return table.codesOf(text); }, true);
}

CodeAnswer AnswerCodeQueryFromCharacters(const ProgramData &data, const QString &phrase)
{
    const auto codesOf = [&data](const QString &text) {
        const int index = data.lists.CodeOrderIndex(text);
        return isCharIndex(index) && size_t(index) < data.files.charRecords.size()
                   ? CodesShortestFirst(data.files.charRecords[size_t(index)])
                   : QStringList();
    };
    return answer(phrase, codesOf, false);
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
    QString out;
    bool allFound = true;
    if (!table.isEmpty()) {
        for (const QString &p : phrases) {
            const CodeAnswer answer = AnswerCodeQuery(table, p);
            allFound = allFound && answer.found;
            out += format == AnswerFormat::Json ? JsonLine(PhraseJson(table, p)) : answer.text;
        }
        print(stdout, out);
        return allFound ? kAllFound : kSomeNotFound;
    }
    if (format == AnswerFormat::Json) {
        // A JSON reader expects the dictionary's answer; it gets none rather
        // than a partial object that looks complete.
        print(stderr, QStringLiteral("zuwubi: the phrase table %1%2 is missing or damaged\n")
                          .arg(appDir, PhraseTable::fileName));
        return kMissingData;
    }
    // What could be read still answers: the characters' codes from the
    // character records (and the rule code built from them).
    print(stderr, PrintableText(QStringLiteral("zuwubi: the phrase table %1%2 is missing or damaged; "
                                               "the characters' codes come from %3")
                                    .arg(appDir, PhraseTable::fileName, DataFileNames::records))
                      + u'\n');
    const ProgramData data = ProgramData::load(StringTables::compiledIn(), appDir);
    for (const QString &p : phrases)
        out += AnswerCodeQueryFromCharacters(data, p).text;
    print(stdout, out);
    return kMissingData;
}

} // namespace zu
