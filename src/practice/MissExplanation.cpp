/*
 * Builds a MissExplanation for a character the learner got wrong. Its codes come from the
 * character record and its roots from the root table, named by the root sheet. The identification
 * letter is found with its reason, along with the first letter where the typed code goes astray.
 * splitLine and codeLine then turn those fields into text. A character outside the code-order
 * records gets only character and typed filled in.
 */
#include "practice/MissExplanation.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/QueryReport.h"
#include "analysis/RootMarks.h"
#include "practice/DrillItems.h"

namespace zu::practice {

QString ShortCodeKind(int length)
{
    switch (length) {
    case 1: return QStringLiteral("一级简码");
    case 2: return QStringLiteral("二级简码");
    case 3: return QStringLiteral("三级简码");
    default: return QStringLiteral("全码");
    }
}

QString IdentificationReason(QChar letter)
{
    const int zone = KeyZone(letter);
    // The place is the key's position among its zone's five keys. Example: 'f' is index 1, so it
    // is zone 1, place 2 (上下型). Places 4 and 5 get no reason.
    const int place = int(kZoneKeys.indexOf(letter) % 5) + 1;
    if (zone == 0 || place > 3)
        return {};
    static const char16_t strokes[5] = {u'一', u'丨', u'丿', u'丶', u'乙'};
    static const char *const shapes[3] = {"左右型", "上下型", "杂合型"};
    return QStringLiteral("末笔 %1(%2) × %3(%4)")
        .arg(QChar(strokes[zone - 1]))
        .arg(zone)
        .arg(QString::fromUtf8(shapes[place - 1]))
        .arg(place);
}

MissExplanation ExplainMiss(const ProgramData &data, const QString &legend, const QString &character,
                            const QString &typed)
{
    MissExplanation m;
    m.character = character;
    m.typed = typed;
    const int index = data.lists.CodeOrderIndex(character);
    if (!isCharIndex(index) || size_t(index) >= data.files.charRecords.size())
        return m;
    const CharRecord &record = data.files.charRecords[size_t(index)];
    const QStringList codes = CodesShortestFirst(record);
    m.fullCode = record.code1.trimmed();
    // When code1 holds no full code, the longest code is used instead, which is the last in
    // shortest-first order.
    if (m.fullCode.isEmpty() && !codes.isEmpty())
        m.fullCode = codes.last();
    m.shortestCode = codes.value(0);
    // With no codes, the shortest code is empty, and a length of 0 gives the kind 全码.
    m.shortestKind = ShortCodeKind(int(m.shortestCode.size()));

    // The roots of the root table, each with its own key (the pair's letter).
    const QString roots = RootString(data.rootTable, character);
    for (const RootMark &mark : MarkRoots(roots, QString(kMaxRootMarks, u'a'))) {
        // An empty root mark is skipped, so the root count tested below counts roots found, not
        // marks.
        if (mark.root.isEmpty())
            continue;
        const QString name = RootName(legend, mark.cell).trimmed();
        m.roots.append({name.isEmpty() ? mark.root : name, mark.root.front()});
    }
    // Fewer than four roots and a code one letter longer: its last letter is
    // the identification code.
    if (!m.roots.isEmpty() && m.roots.size() < 4 && m.fullCode.size() == m.roots.size() + 1) {
        m.identification = m.fullCode.back();
        m.identificationReason = IdentificationReason(m.identification);
    }
    // The first wrong letter against the code of the typed length, else the full code.
    QString against = m.fullCode;
    // When several codes share the typed length, the last of them is used. A typed length with no
    // code of its own is compared with the full code.
    for (const QString &code : codes)
        if (code.size() == typed.size())
            against = code;
    // Typed letters past the end of the compared code count as wrong: "abcde" against "abcd" gives
    // wrongAt 4. A typed prefix that matches leaves wrongAt at -1.
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (i >= against.size() || typed[i] != against[i]) {
            m.wrongAt = int(i);
            break;
        }
    return m;
}

QString MissExplanation::splitLine() const
{
    QStringList parts;
    for (const RootOnKey &r : roots)
        parts << r.name + u' ' + r.key.toUpper();
    QString line = character + QStringLiteral(" = ") + parts.join(QStringLiteral(" + "));
    // The identification part appears only when ExplainMiss set a letter. Its reason is empty for
    // a letter in place 4 or 5 of its zone.
    if (!identification.isNull())
        line += QStringLiteral(" + 识别码 %1（%2）").arg(identification.toUpper()).arg(identificationReason);
    return line;
}

QString MissExplanation::codeLine() const
{
    QString line = QStringLiteral("全码 ") + fullCode;
    // The shortest code is shown only when it differs from the full code, so a character with a
    // single code shows just one.
    if (!shortestCode.isEmpty() && shortestCode != fullCode)
        line += QStringLiteral(" · %1 %2").arg(shortestKind, shortestCode);
    return line;
}

} // namespace zu::practice
