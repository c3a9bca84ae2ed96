/*
 * Builds the practice course as an ordered list of lessons and derives each lesson's progress from
 * the answer history. BuildCourse appends lessons through a local helper that sets the target time
 * by kind: first keyboard and root lessons, then, only when program data is present, character,
 * phrase and type-along lessons. LessonMastery looks up a lesson's answers under the drill name
 * DrillOf gives its kind. CourseStatus and WeakestItems both build on it: the first to open
 * lessons in order, the second to rank the items already answered.
 */
#include "practice/Course.h"

#include "analysis/QueryReport.h"
#include "analysis/RootMarks.h"
#include "data/PhraseTable.h"

#include <QSet>

#include <algorithm>

namespace zu::practice {

namespace {

constexpr int kCommonSteps = 15; // common characters 1-100 … 1,401-1,500
constexpr double kTypeAlongAccuracy = 0.95;

const char *const kKeyboardCard =
    "五笔的 25 个字母键分成五区：横区 G F D S A，竖区 H J K L M，撇区 T R E W Q，捺区 Y U I O P，折区 N B V C X。"
    "每区五个键从键盘中间向外编号（G 是 11，A 是 15）。两手放在基本键 A S D F 和 J K L ; 上，"
    "左手食指管 G F（还有 T R V B），右手食指管 H J（还有 Y U N M）。看到字母就按下它，不要看键盘。";

// zone runs 1-5 and takes the five keys of kZoneKeys starting at index 5·(zone-1), upper-cased and
// joined by spaces.
QString zoneKeysText(int zone)
{
    QStringList keys;
    for (const QChar key : kZoneKeys.mid(5 * (zone - 1), 5))
        keys << key.toUpper();
    return keys.join(u' ');
}

// The most common phrases of the dictionary whose length lies in [from, to].
QStringList commonPhrases(const PhraseTable &table, int from, int to, int count)
{
    // A text may appear more than once in the table; it keeps the highest weight seen, so
    // duplicates collapse to one entry.
    QHash<QString, quint32> weight;
    for (int i = 0; i < table.size(); ++i) {
        const QString text = table.text(i);
        // The length is the count SplitCharacters gives for the text, not its QString code units.
        const int length = int(SplitCharacters(text).size());
        if (length < from || length > to)
            continue;
        weight[text] = std::max(weight.value(text), table.weight(i));
    }
    QStringList texts = weight.keys();
    // Heavier phrases come first. Equal weights fall back to text order, so the result does not
    // depend on the unordered keys of the QHash.
    std::sort(texts.begin(), texts.end(), [&](const QString &a, const QString &b) {
        const quint32 wa = weight.value(a), wb = weight.value(b);
        return wa != wb ? wa > wb : a < b;
    });
    return texts.mid(0, count);
}

} // namespace

// The returned name is the key LessonMastery and WeakestItems use in the answer history, so each
// kind's answers are filed under this text.
QString DrillOf(LessonKind kind)
{
    switch (kind) {
    case LessonKind::Keys: return QStringLiteral("key");
    case LessonKind::Roots: return QStringLiteral("root");
    case LessonKind::Characters: return QStringLiteral("char");
    case LessonKind::Phrases: return QStringLiteral("phrase");
    case LessonKind::TypeAlong: return QStringLiteral("typealong");
    case LessonKind::Splits: return QStringLiteral("split");
    }
    // Reached only for a value outside the enumerators, giving an empty name.
    return {};
}

// Reads at most 25 tab-separated rows, row r standing for key 'a'+r. Each non-blank name in the
// first kRootSheetColumns columns becomes a cell, so a non-blank row 2 column 0 gives cell c/0.
QList<RootCell> RootCellsFromLegend(const QString &legend)
{
    QList<RootCell> cells;
    const QStringList rows = legend.split(u'\n');
    for (int row = 0; row < 25 && row < rows.size(); ++row) {
        const QStringList names = rows[row].split(u'\t');
        for (int column = 0; column < kRootSheetColumns && column < names.size(); ++column)
            if (!names[column].trimmed().isEmpty())
                cells.append({QChar(u'a' + row), column});
    }
    return cells;
}

QStringList CharacterRoots(const QList<RootCell> &cells, const QString &legend, const ProgramData &data,
                           const QStringList &keyNames)
{
    QStringList roots;
    // Walking kZoneKeys in the outer loop orders the roots by zone key rather than by cell order.
    for (const QChar key : kZoneKeys)
        for (const RootCell &cell : cells) {
            if (cell.key != key)
                continue;
            // The legend index is the key's row times kRootSheetColumns plus the column, the same
            // layout RootCellsFromLegend reads.
            const QString name = RootName(legend, (key.unicode() - u'a') * kRootSheetColumns + cell.column).trimmed();
            // A name is kept only if it is a single character with a character index, is not a
            // key-name character and is not already listed.
            if (SplitCharacters(name).size() == 1 && isCharIndex(data.lists.CodeOrderIndex(name))
                && !keyNames.contains(name) && !roots.contains(name))
                roots << name;
        }
    return roots;
}

QList<Lesson> BuildCourse(const CourseSources &s)
{
    QList<Lesson> course;
    const TargetTimes &t = s.targets;
    // Returns a pointer to the lesson just appended so the caller can set further fields. It must
    // be used before the next append, since appending may move the list's storage.
    auto add = [&](QString id, QString title, LessonKind kind, QStringList items, QString teaching, QString example) {
        Lesson l;
        l.id = std::move(id);
        l.title = std::move(title);
        l.kind = kind;
        l.items = std::move(items);
        // Keys, Roots and Phrases have their own targets; every other kind, TypeAlong included,
        // uses the character target.
        l.targetMs = kind == LessonKind::Keys    ? t.keyMs
                     : kind == LessonKind::Roots ? t.rootMs
                     : kind == LessonKind::Phrases ? t.phraseMs
                                                   : t.characterMs;
        l.teaching = std::move(teaching);
        l.example = std::move(example);
        course << l;
        return &course.last();
    };

    // Splitting on an empty separator with SkipEmptyParts yields one item for each character of
    // kZoneKeys.
    add(QStringLiteral("keys"), QStringLiteral("键盘：五区与指法"), LessonKind::Keys, QStringList(kZoneKeys.split(QString(), Qt::SkipEmptyParts)),
        QString::fromUtf8(kKeyboardCard), QString());

    for (int z = 1; z <= 5; ++z) {
        QStringList verses;
        for (const QChar key : kZoneKeys.mid(5 * (z - 1), 5))
            verses << key.toUpper() + QStringLiteral(" ") + KeyVerse(key);
        add(QStringLiteral("roots-%1").arg(z), QStringLiteral("字根 %1 区 %2（%3）").arg(z).arg(kZoneNames[z - 1]).arg(zoneKeysText(z)),
            LessonKind::Roots, RootDrillItems(s.rootCells, z),
            QStringLiteral("这五个键上的字根，第一个是键名字根。看到字根，按它所在的键。口诀：\n") + verses.join(u'\n'),
            QString());
    }
    QStringList mains;
    for (const QString &id : RootDrillItems(s.rootCells, 0))
        if (RootCell::fromId(id).column == 0)
            mains << id;
    add(QStringLiteral("roots-mixed"), QStringLiteral("字根：五区混合（键名字根）"), LessonKind::Roots, mains,
        QStringLiteral("25 个键的键名字根混在一起出现。先想它属于哪个区（横竖撇捺折），再想是区里的第几个键。"), QString());
    add(QStringLiteral("roots-all"), QStringLiteral("字根：全部键上的全部字根"), LessonKind::Roots,
        RootDrillItems(s.rootCells, 0),
        QStringLiteral("字根表上的每一个字根，不只是键名字根。记不住时按 ? 看键盘上的字根（算一次提示）。"), QString());

    // Without program data the course ends after the root lessons.
    if (!s.data)
        return course;
    const ProgramData &data = *s.data;
    const QList<CharLevel> levels = CharacterLevels(data, s.frequencyOrder);
    // value() gives an empty level when CharacterLevels returns fewer levels than asked for.
    const QStringList keyNames = levels.value(0).chars;
    add(QStringLiteral("key-names"), QStringLiteral("键名字（25 个）"), LessonKind::Characters, keyNames,
        QStringLiteral("每个键的键名字根本身就是一个字，连打四下这个键：王 gggg，金 qqqq。"), QStringLiteral("金"));
    add(QStringLiteral("char-roots"), QStringLiteral("成字字根"), LessonKind::Characters,
        CharacterRoots(s.rootCells, s.rootLegend, data, keyNames),
        QStringLiteral("本身是字的字根：先打它所在的键（报户口），再打它的第一、第二和最后一笔；不足四码时加空格。"
                       "五 = G + 一 丨 一：gghg。"),
        QStringLiteral("五"));
    add(QStringLiteral("simple-1"), QStringLiteral("一级简码（25 个）"), LessonKind::Characters, levels.value(1).chars,
        QStringLiteral("最常用的 25 个字，只打一个键再加空格：一 g，地 f，在 d，要 s，工 a……"), QStringLiteral("有"));
    const QStringList two = levels.value(2).chars;
    for (int z = 1; z <= 5; ++z) {
        QStringList group;
        for (const QString &c : two) {
            const int index = data.lists.CodeOrderIndex(c);
            // A level-2 character joins the zone of the first key of its first two-letter code.
            // The break stops at that code, so a character lands in at most one zone, and in none
            // if it has no two-letter code.
            for (const QString &code : CodesShortestFirst(data.files.charRecords[size_t(index)]))
                if (code.size() == 2) {
                    if (KeyZone(code.front()) == z)
                        group << c;
                    break;
                }
        }
        add(QStringLiteral("simple-2-%1").arg(z),
            QStringLiteral("二级简码：%1 区起头（%2）").arg(kZoneNames[z - 1]).arg(zoneKeysText(z)),
            LessonKind::Characters, group,
            QStringLiteral("这些字只打前两码再加空格。它们的全码照样能打，但两码最快。"), group.value(0));
    }
    // Builds up to 15 lessons of 100 characters each, stopping when the frequency list runs out.
    // For example, 1,234 characters give 13 lessons, the last titled 1201–1234.
    for (int step = 0; step < kCommonSteps && step * 100 < s.frequencyOrder.size(); ++step) {
        const QStringList chars = s.frequencyOrder.mid(step * 100, 100);
        add(QStringLiteral("common-%1").arg(step + 1), QStringLiteral("常用字 %1–%2").arg(step * 100 + 1).arg(step * 100 + chars.size()),
            LessonKind::Characters, chars,
            QStringLiteral("按字频排列的常用字，每课 100 个。能简打的字按简码打最快；打错时下方会给出完整的拆分、每个字根的键和识别码。"),
            chars.value(0));
    }
    // Phrase lessons need a non-empty phrase table; lengths 2, 3 and 4-99 give at most 100, 60 and
    // 60 phrases.
    if (s.phrases && !s.phrases->isEmpty()) {
        add(QStringLiteral("phrases-2"), QStringLiteral("二字词"), LessonKind::Phrases, commonPhrases(*s.phrases, 2, 2, 100),
            QStringLiteral("二字词：各取两个字全码的前两码。中国 = 中 kh + 国 lg：khlg。"), QStringLiteral("中国"));
        add(QStringLiteral("phrases-3"), QStringLiteral("三字词"), LessonKind::Phrases, commonPhrases(*s.phrases, 3, 3, 60),
            QStringLiteral("三字词：前两个字各取第一码，第三个字取前两码。计算机 = 计 y + 算 t + 机 sm：ytsm。"),
            QStringLiteral("计算机"));
        add(QStringLiteral("phrases-4"), QStringLiteral("四字及多字词"), LessonKind::Phrases, commonPhrases(*s.phrases, 4, 99, 60),
            QStringLiteral("四字和更长的词：前三个字和最后一个字各取第一码。中华人民共和国 = 中 k + 华 w + 人 w + 国 l：kwwl。"),
            QStringLiteral("中华人民共和国"));
    }
    Lesson *sentences = add(QStringLiteral("typealong-sentences"), QStringLiteral("句子跟打"), LessonKind::TypeAlong, {},
                            QStringLiteral("像用输入法一样打整句：字和词都可以，空格上屏第一个候选，数字选其他候选。打满 50 字、正确率 95% 以上即通过。"),
                            QString());
    // Set through the returned pointer before the next add, while it still points into the list.
    sentences->minimumTyped = 50;
    Lesson *articles = add(QStringLiteral("typealong-articles"), QStringLiteral("文章跟打"), LessonKind::TypeAlong, {},
                           QStringLiteral("整篇文章：粘贴或打开一个文本，也可以用随机文。打满 200 字、正确率 95% 以上即通过。"),
                           QString());
    articles->minimumTyped = 200;
    return course;
}

QHash<QString, ItemMastery> LessonMastery(const Lesson &lesson, const AnswerHistory &history)
{
    MasteryRules rules;
    rules.targetMs = lesson.targetMs;
    // A drill missing from the history gives an empty hash, so its items are summarised from empty
    // answer lists.
    const QHash<QString, QList<TimedAnswer>> answers = history.value(DrillOf(lesson.kind));
    QHash<QString, ItemMastery> out;
    for (const QString &item : lesson.items)
        out.insert(item, SummariseItem(answers.value(item), rules));
    return out;
}

QList<LessonStatus> CourseStatus(const QList<Lesson> &lessons, const AnswerHistory &history, int typedAlong)
{
    QList<LessonStatus> out;
    for (qsizetype i = 0; i < lessons.size(); ++i) {
        const Lesson &lesson = lessons[i];
        LessonStatus st;
        bool passed;
        if (lesson.kind == LessonKind::TypeAlong) {
            // Type-along lessons pass on count alone: with typedAlong 30 and a minimum of 50,
            // mastery is 0.6 and the lesson is not passed.
            passed = typedAlong >= lesson.minimumTyped;
            st.mastery = lesson.minimumTyped ? std::min(1.0, double(typedAlong) / lesson.minimumTyped) : 0.0;
        } else {
            const QHash<QString, ItemMastery> mastery = LessonMastery(lesson, history);
            st.items = int(lesson.items.size());
            for (const ItemMastery &m : mastery)
                st.passedItems += m.passed;
            // A lesson with no items never passes, so an empty lesson stays unpassed and blocks
            // the ones after it.
            passed = st.items > 0 && st.passedItems == st.items;
            st.mastery = st.items ? double(st.passedItems) / st.items : 0.0;
        }
        if (passed)
            st.state = LessonState::Passed;
        else if (i == 0 || out.last().state == LessonState::Passed)
            st.state = LessonState::Open;
        out << st;
    }
    return out;
}

QList<WeakItem> WeakestItems(const QList<Lesson> &lessons, const AnswerHistory &history, int n)
{
    QList<WeakItem> all;
    QSet<QString> seen;
    for (const Lesson &lesson : lessons) {
        const QString drill = DrillOf(lesson.kind);
        const QHash<QString, ItemMastery> mastery = LessonMastery(lesson, history);
        for (auto it = mastery.cbegin(); it != mastery.cend(); ++it) {
            // Leaves out items never answered, and lists an item shared by several lessons of one
            // drill only once, keyed as drill/item.
            if (it->answers == 0 || seen.contains(drill + u'/' + it.key()))
                continue;
            seen.insert(drill + u'/' + it.key());
            all.append({drill, it.key(), *it});
        }
    }
    // Most unfamiliar items come first. Ties go by drill and then by item text, so the order does
    // not depend on hash order.
    std::sort(all.begin(), all.end(), [](const WeakItem &a, const WeakItem &b) {
        if (a.mastery.unfamiliarity != b.mastery.unfamiliarity)
            return a.mastery.unfamiliarity > b.mastery.unfamiliarity;
        return a.drill != b.drill ? a.drill < b.drill : a.item < b.item;
    });
    // mid(0, n) returns every entry when n exceeds the count.
    return all.mid(0, n);
}

QString LessonStateName(LessonState state)
{
    switch (state) {
    case LessonState::Locked: return QStringLiteral("未解锁");
    case LessonState::Open: return QStringLiteral("可学");
    case LessonState::Passed: return QStringLiteral("已通过");
    }
    return {};
}

} // namespace zu::practice
