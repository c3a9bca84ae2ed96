#include "sources/StrokeOrders.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>
#include <utility>

namespace zu::datagen {

QChar strokeClassChar(StrokeClass c)
{
    switch (c) {
    case StrokeClass::Heng: return QChar(0x4E00);
    case StrokeClass::Shu: return QChar(0x4E28);
    case StrokeClass::Pie: return QChar(0x4E3F);
    case StrokeClass::Dian: return QChar(0x4E36);
    case StrokeClass::Zhe: return QChar(0x4E59);
    }
    return {};
}

StrokeClass strokeClassOfLetter(QChar letter)
{
    switch (letter.unicode()) {
    case 'j': case 'i': return StrokeClass::Heng;
    case 'f': case 'g': return StrokeClass::Shu;
    case 's': return StrokeClass::Pie;
    case 'k': case 'l': case 'd': return StrokeClass::Dian;
    default: return StrokeClass::Zhe;
    }
}

QString StrokeOrders::classes(const QString &ch) const
{
    QString out;
    for (QChar l : letters.value(ch))
        out += strokeClassChar(strokeClassOfLetter(l));
    return out;
}

namespace {

// cnchar-order lists whole characters only, so the components that GB 2312
// also encodes as characters of their own (the single strokes, 氵 扌 辶 …) have
// no entry there. Their strokes are the ones the same component is written
// with inside the characters built on it, in cnchar-order's own letters (氵 as
// in 江, 辶 as in 这, 丬 as in 将 …). No package holds this small table.
const std::pair<const char16_t *, const char *> kComponentStrokes[] = {
    {u"丨", "f"},    {u"丶", "k"},     {u"丿", "s"},   {u"丬", "kif"},  {u"亠", "kj"},
    {u"冖", "de"},   {u"冫", "ki"},    {u"刂", "fg"},  {u"匚", "jb"},   {u"卩", "rf"},
    {u"夂", "sel"},  {u"宀", "kde"},   {u"屮", "bfs"}, {u"廴", "al"},   {u"彐", "cjj"},
    {u"彡", "sss"},  {u"彳", "ssf"},   {u"忄", "dkf"}, {u"扌", "jgi"},  {u"氵", "kki"},
    {u"灬", "dkkk"}, {u"犭", "sts"},   {u"疒", "kjski"}, {u"礻", "kefk"}, {u"纟", "nni"},
    {u"艹", "jff"},  {u"衤", "kefsk"}, {u"讠", "kp"},  {u"辶", "kal"},  {u"阝", "wf"},
    {u"饣", "seh"},
};

} // namespace

StrokeOrders loadStrokeOrders(const QString &scriptPath)
{
    QFile f(scriptPath);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + scriptPath.toStdString());
    const QString script = QString::fromUtf8(f.readAll());

    // The table is an object literal of "字":"letters" pairs inside the bundle.
    static const QRegularExpression pair(QStringLiteral("\"([^\"\\\\])\":\"([^\"]*)\""));
    static const QRegularExpression letters(QStringLiteral("^[a-z]{1,40}$"));
    StrokeOrders orders;
    for (auto it = pair.globalMatch(script); it.hasNext();) {
        const auto m = it.next();
        const QString ch = m.captured(1);
        if (ch.front().unicode() < 0x2E80)
            continue; // keys of other objects in the bundle (stroke names, options)
        if (!letters.match(m.captured(2)).hasMatch()) {
            ++orders.malformedEntries;
            continue;
        }
        orders.letters.insert(ch, m.captured(2));
    }
    // 皙 lacks the first stroke of its 白 (丿) in cnchar-order: 12 letters for
    // 13 strokes (析 8, 白 5), where its own 白 and 晰 have it.
    if (orders.letters.value(QStringLiteral("皙")) == QLatin1String("jfskssjffcjj"))
        orders.letters.insert(QStringLiteral("皙"), QStringLiteral("jfskssjfsfcjj"));
    // 德 records the vertical of its 十 as a 丿 (s); the glyph draws it upright
    // and every other character with 十 on top of 罒 (听's 十, 直) writes 丨.
    // As a 丿 no split of the character gives its code (彳 十 罒 一 心).
    if (orders.letters.value(QStringLiteral("德")) == QLatin1String("ssfjsfcffjjdykk"))
        orders.letters.insert(QStringLiteral("德"), QStringLiteral("ssfjffcffjjdykk"));
    for (const auto &[ch, kinds] : kComponentStrokes)
        if (!orders.letters.contains(QString::fromUtf16(ch)))
            orders.letters.insert(QString::fromUtf16(ch), QString::fromLatin1(kinds));
    if (orders.letters.size() < 1000)
        throw std::runtime_error("no stroke-order table found in " + scriptPath.toStdString());
    return orders;
}

} // namespace zu::datagen
