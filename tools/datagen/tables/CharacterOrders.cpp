/*
 * Sorts lists of characters by frequency rank, by customary reading, or by GBK code. Each function
 * takes its list by value, sorts it and returns it. A character missing from facts gets a default
 * CharacterFacts: no readings, 0 strokes and rank INT_MAX.
 */
#include "tables/CharacterOrders.h"

#include "sources/PinyinReadings.h"

#include "data/Gbk.h"

#include <algorithm>
#include <tuple>

namespace zu::datagen {
namespace {

char32_t codePoint(const QString &ch)
{
    // toUcs4 joins a surrogate pair, so this is the first full code point.
    return ch.isEmpty() ? 0 : ch.toUcs4().value(0);
}

} // namespace

QStringList frequencyOrder(QStringList chars, const FactsByCharacter &facts)
{
    // stable_sort keeps the input order among equal ranks, so all unranked characters (INT_MAX)
    // stay in their given order after the ranked ones.
    std::stable_sort(chars.begin(), chars.end(), [&facts](const QString &a, const QString &b) {
        return facts.value(a).frequencyRank < facts.value(b).frequencyRank;
    });
    return chars;
}

QStringList pinyinOrder(QStringList chars, const FactsByCharacter &facts)
{
    struct Key {
        bool unread;
        QString syllable;
        int tone;
        int strokes;
        char32_t cp;
        bool operator<(const Key &o) const
        {
            // Fields compare in this order. unread is false for a character with a reading, so
            // those come first. "mā" and "má" share the syllable "ma" and sort by tones 1 and 2.
            return std::tie(unread, syllable, tone, strokes, cp)
                   < std::tie(o.unread, o.syllable, o.tone, o.strokes, o.cp);
        }
    };
    auto keyOf = [&facts](const QString &ch) {
        const CharacterFacts f = facts.value(ch);
        const QString customary = f.readings.value(0);
        // The code point is the last key, so two different characters never tie and plain
        // std::sort gives one definite order.
        return Key{customary.isEmpty(), tonelessPinyin(customary), toneNumber(customary), f.strokes,
                   codePoint(ch)};
    };
    std::vector<std::pair<Key, QString>> keyed;
    keyed.reserve(size_t(chars.size()));
    for (const QString &ch : chars)
        keyed.emplace_back(keyOf(ch), ch);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (const auto &k : keyed)
        out << k.second;
    return out;
}

QStringList gbkOrder(QStringList chars)
{
    std::vector<std::pair<QByteArray, QString>> keyed;
    for (const QString &ch : chars)
        keyed.emplace_back(gbk::encode(ch), ch);
    // QByteArray compares bytes as unsigned, which is the order of the codes.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (const auto &k : keyed)
        out << k.second;
    return out;
}

} // namespace zu::datagen
