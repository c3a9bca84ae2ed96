/*
 * Turns the Unihan reading fields into each character's toned readings, most common first, and
 * derives toneless spellings and tone numbers from them. readingsByCharacter gathers every code
 * point that appears in any of the four fields. It orders that code point's readings with
 * commonReadingOrder, which parses the dictionary fields with dictionaryReadings. It keeps only
 * readings whose toneless form passes isToneless and counts the rest.
 */
#include "sources/PinyinReadings.h"

#include <QSet>

namespace zu::datagen {

QStringList dictionaryReadings(const QString &value)
{
    QStringList out;
    for (const QString &entry : value.split(' ', Qt::SkipEmptyParts)) {
        // With no colon, indexOf gives -1 and mid(0) takes the whole entry, so a bare reading
        // without a location still counts.
        const qsizetype colon = entry.indexOf(':');
        for (const QString &r : entry.mid(colon + 1).split(',', Qt::SkipEmptyParts))
            if (!out.contains(r))
                out << r;
    }
    return out;
}

QStringList commonReadingOrder(const QString &mandarin, const QString &tghz2013,
                               const QString &xhc1983, const QString &hanyuPinyin)
{
    const QStringList tghz = dictionaryReadings(tghz2013);
    const QStringList xhc = dictionaryReadings(xhc1983);

    QStringList out;
    // An empty kMandarin gives no customary reading, and the list then starts with the
    // dictionaries' readings.
    const QString customary = mandarin.section(' ', 0, 0, QString::SectionSkipEmpty);
    // Example: kMandarin "hé" with kTGHZ2013 "…:hè" puts "hè" first, because the dictionary lacks
    // "hé".
    if (!customary.isEmpty())
        out << (tghz.isEmpty() || tghz.contains(customary) ? customary : tghz.first());
    auto add = [&out](const QStringList &list) {
        for (const QString &r : list)
            if (!out.contains(r))
                out << r;
    };
    add(tghz);
    add(xhc);
    // kHanyuPinyin is only a fallback: a character that either modern dictionary lists never takes
    // readings from it.
    if (tghz.isEmpty() && xhc.isEmpty())
        add(dictionaryReadings(hanyuPinyin));
    return out;
}

QString tonelessPinyin(const QString &toned)
{
    QString out;
    const QString d = toned.normalized(QString::NormalizationForm_D);
    for (qsizetype i = 0; i < d.size(); ++i) {
        const QChar c = d[i];
        // NFD splits ü into u followed by U+0308, and this pair must be caught before the mark
        // test drops U+0308. Example: "lǜ" decomposes to l, u, U+0308, U+0300 and becomes "lv".
        if (c == u'u' && i + 1 < d.size() && d[i + 1] == QChar(0x0308)) {
            out += u'v';
            ++i;
        } else if (c.category() != QChar::Mark_NonSpacing) {
            out += c;
        }
    }
    return out;
}

int toneNumber(const QString &toned)
{
    for (QChar c : toned.normalized(QString::NormalizationForm_D)) {
        // The first tone mark after decomposition decides. U+0308 is not a tone mark, so an
        // unmarked "lü" gives 5.
        switch (c.unicode()) {
        case 0x0304: return 1; // macron
        case 0x0301: return 2; // acute
        case 0x030C: return 3; // caron
        case 0x0300: return 4; // grave
        default: break;
        }
    }
    return 5;
}

bool isToneless(const QString &pinyin)
{
    if (pinyin.isEmpty() || pinyin.size() > 6)
        return false;
    for (QChar c : pinyin)
        if (c < u'a' || c > u'z')
            return false;
    return true;
}

QStringList readingFields()
{
    // The order matters: readingsByCharacter passes names[0] to names[3] to commonReadingOrder as
    // kMandarin, kTGHZ2013, kXHC1983 and kHanyuPinyin.
    return {QStringLiteral("kMandarin"), QStringLiteral("kTGHZ2013"), QStringLiteral("kXHC1983"),
            QStringLiteral("kHanyuPinyin")};
}

ReadingsByCharacter readingsByCharacter(const UnihanFields &fields)
{
    const QStringList names = readingFields();
    // A set, so that a code point found in several fields is ordered once.
    QSet<char32_t> chars;
    for (const QString &f : names) {
        const auto values = fields.values.value(f);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            chars.insert(it.key());
    }

    ReadingsByCharacter out;
    for (char32_t cp : chars) {
        QStringList readings;
        const QStringList ordered =
            commonReadingOrder(fields.value(names[0], cp), fields.value(names[1], cp),
                               fields.value(names[2], cp), fields.value(names[3], cp));
        for (const QString &r : ordered) {
            // The reading is kept toned, and only its toneless form is tested. "lǜ" passes as
            // "lv".
            if (isToneless(tonelessPinyin(r)))
                readings << r;
            else
                ++out.malformedReadings;
        }
        // A character whose every reading was dropped gets no entry at all.
        if (!readings.isEmpty())
            out.readings.insert(cp, readings);
    }
    return out;
}

} // namespace zu::datagen
