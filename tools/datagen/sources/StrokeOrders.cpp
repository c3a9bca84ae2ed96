#include "sources/StrokeOrders.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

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
    if (orders.letters.size() < 1000)
        throw std::runtime_error("no stroke-order table found in " + scriptPath.toStdString());
    return orders;
}

} // namespace zu::datagen
