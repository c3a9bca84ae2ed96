/*
 * Builds a small phrase table for the typing tests from a fixed list of entries, plus ten
 * characters that share one code. The entries are sorted with phraseEntryBefore, written with
 * writePhraseTable into an in-memory byte buffer, and loaded back with PhraseTable::fromBytes. The
 * tests therefore read this table through the same write and load calls as any table built from
 * bytes.
 */
#pragma once
// A small phrase table in the dictionary's manner, for the typing tests.
#include "data/PhraseTable.h"

#include <QBuffer>

#include <algorithm>

inline zu::PhraseTable SmallPhraseTable()
{
    using zu::PhraseEntry;
    // Some codes are shared and some characters have several codes: khlg gives both 中国 and 跑车, and
    // 中 sits on k and on khk. The engine and hint tests depend on these overlaps.
    std::vector<PhraseEntry> e = {
        {QStringLiteral("中"), QStringLiteral("k"), 1, 900},
        {QStringLiteral("中"), QStringLiteral("khk"), 2, 800},
        {QStringLiteral("中国"), QStringLiteral("khlg"), 3, 500},
        {QStringLiteral("跑车"), QStringLiteral("khlg"), 4, 40},
        {QStringLiteral("国"), QStringLiteral("l"), 5, 700},
        {QStringLiteral("国"), QStringLiteral("lgyi"), 6, 600},
        {QStringLiteral("人"), QStringLiteral("w"), 7, 880},
        {QStringLiteral("人"), QStringLiteral("wwww"), 8, 100},
        {QStringLiteral("民"), QStringLiteral("n"), 9, 300},
        {QStringLiteral("民"), QStringLiteral("nav"), 10, 290},
        {QStringLiteral("人民"), QStringLiteral("wwna"), 11, 200},
        {QStringLiteral("我"), QStringLiteral("q"), 12, 850},
        {QStringLiteral("我"), QStringLiteral("trnt"), 13, 820},
        {QStringLiteral("我们"), QStringLiteral("trwu"), 14, 600},
        {QStringLiteral("们"), QStringLiteral("wun"), 15, 400},
        {QStringLiteral("天"), QStringLiteral("gd"), 16, 300},
        {QStringLiteral("天"), QStringLiteral("gdi"), 17, 310},
        {QStringLiteral("夫"), QStringLiteral("fwu"), 18, 200},
        {QStringLiteral("二"), QStringLiteral("fg"), 19, 190},
        {QStringLiteral("云"), QStringLiteral("fcu"), 20, 100},
        {QStringLiteral("一"), QStringLiteral("g"), 21, 999},
    };
    // Ten characters on one code, for the pages.
    const QString many = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    // Puts the ten characters on jjj with third fields 30 to 39 and fourth fields 100 down to 91.
    // The engine tests expect nine of them on the first page and 癸 alone on the second.
    for (int i = 0; i < many.size(); ++i)
        e.push_back({QString(many[i]), QStringLiteral("jjj"), quint32(30 + i), quint32(100 - i)});
    // The entries are sorted with phraseEntryBefore before they are written, so the writer
    // receives them in that order.
    std::sort(e.begin(), e.end(), zu::phraseEntryBefore);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    // The string lists each single-character entry once. The two characters of 跑车 are not in it.
    zu::writePhraseTable(out, e, QStringLiteral("一中国人民我们天夫二云甲乙丙丁戊己庚辛壬癸"));
    return zu::PhraseTable::fromBytes(bytes);
}
