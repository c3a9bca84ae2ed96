#pragma once
// The keyboard as a second way to press the finder's buttons. While the focus
// is not in a text box, a key stands for one button of the finder:
//   pinyin mode   A-Z         the letter buttons (v stands for ü)
//   stroke mode   H S P N Z   the stroke buttons 一 丨 丿 丶 乙 (横 竖 撇 捺 折)
//   both modes    Backspace   the backspace button
//                 Page Up     the first-page button, Page Down the next-page button
//                 1-9, 0      a click on candidate 1-9, 10
// The same table gives the keys that the buttons' tooltips name.
#include <QString>
#include <Qt>

namespace zu {

enum class FinderMode { Strokes, Pinyin };

// The five stroke pieces, in the order of the stroke buttons.
inline const QString kStrokePieces = QStringLiteral("一丨丿丶乙");

struct FinderKeyAction {
    enum Kind { None, Stroke, Letter, Backspace, FirstPage, NextPage, Pick };
    Kind kind = None;
    int index = 0; // stroke button 0-4, letter button 0-25 (A-Z), candidate 1-10
    bool operator==(const FinderKeyAction &) const = default;
};

// The finder button that key stands for in mode; None for any other key and for
// keys held with Ctrl, Alt or Meta (those belong to shortcuts).
FinderKeyAction finderKeyAction(int key, Qt::KeyboardModifiers modifiers, FinderMode mode);

// Tooltips of the finder's buttons and candidates, naming their keys.
QString strokeButtonTip(int i);  // 0-4
QString letterButtonTip(int i);  // 0-25
QString backspaceButtonTip();
QString pageButtonTip(int i);    // 0 first page, 1 next page
QString candidateTip(int k);     // 1-22; empty beyond 10, which have no key

} // namespace zu
