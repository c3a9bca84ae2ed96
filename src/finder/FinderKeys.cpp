/*
 * Maps a key press to the finder button it stands for, and builds the tooltips that name those
 * keys. Both use the same stroke-key table, so a stroke tooltip names the same key that
 * finderKeyAction accepts for that button.
 */
#include "finder/FinderKeys.h"

namespace zu {

namespace {
// The usual stroke-input keys: 横 h, 竖 s, 撇 p, 捺 n, 折 z.
constexpr Qt::Key kStrokeKeys[5] = {Qt::Key_H, Qt::Key_S, Qt::Key_P, Qt::Key_N, Qt::Key_Z};
const char16_t *const kStrokeNames[5] = {u"横", u"竖", u"撇", u"捺（点）", u"折"};
} // namespace

FinderKeyAction finderKeyAction(int key, Qt::KeyboardModifiers modifiers, FinderMode mode)
{
    // Shift is not in the mask, so a letter typed with Shift still counts.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // In pinyin mode every letter is a letter button; for example, Key_C gives index 2.
        if (mode == FinderMode::Pinyin)
            return {FinderKeyAction::Letter, key - Qt::Key_A};
        // In stroke mode only H S P N Z count, with the button's position as index (Key_P gives
        // 2). Other letters return None and never reach the switch.
        for (int i = 0; i < 5; ++i)
            if (key == kStrokeKeys[i])
                return {FinderKeyAction::Stroke, i};
        return {};
    }
    // Key_1..Key_9 are consecutive, so key - Key_0 gives candidate 1-9; Key_0 is candidate 10
    // below.
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return {FinderKeyAction::Pick, key - Qt::Key_0};
    switch (key) {
    case Qt::Key_0:
        return {FinderKeyAction::Pick, 10};
    case Qt::Key_Backspace:
        return {FinderKeyAction::Backspace};
    case Qt::Key_PageUp:
        return {FinderKeyAction::FirstPage};
    case Qt::Key_PageDown:
        return {FinderKeyAction::NextPage};
    default:
        return {};
    }
}

QString strokeButtonTip(int i)
{
    // A letter key's enum value equals its upper-case character code, so char16_t(kStrokeKeys[i])
    // is the letter itself; i must lie in 0-4, since both arrays have five entries.
    return QStringLiteral("%1（键盘 %2）")
        .arg(QString::fromUtf16(kStrokeNames[i]), QChar(char16_t(kStrokeKeys[i])));
}

QString letterButtonTip(int i)
{
    const QChar letter(char16_t(u'A' + i));
    // Index 21 gives V, which gets its own tip for ü.
    if (letter == u'V')
        return QStringLiteral("V 代表 ü（键盘 V）");
    return QStringLiteral("键盘 %1").arg(letter);
}

QString backspaceButtonTip()
{
    return QStringLiteral("退格（键盘 Backspace）");
}

QString pageButtonTip(int i)
{
    return i == 0 ? QStringLiteral("第一页（键盘 PageUp）") : QStringLiteral("下一页（键盘 PageDown）");
}

QString candidateTip(int k)
{
    if (k < 1 || k > 10)
        return {};
    // k % 10 turns candidate 10 into key 0, matching finderKeyAction's Key_0 → 10.
    return QStringLiteral("键盘 %1").arg(k % 10);
}

} // namespace zu
