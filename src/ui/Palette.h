#pragma once
// Colours and fonts the window is drawn with.
#include <QColor>
#include <QFont>
#include <QString>

namespace zu {

inline const QColor kPanelColour(248, 253, 254); // panels behind the finder
inline const QColor kFrameColour(200, 211, 222); // frame lines
inline const QColor kMarkColour(255, 255, 0);    // the picked candidate

// The serif CJK face that gives the window its 宋体 look.
QFont SongFont(double points, bool bold = false);

// Whether one of font's families (those installed) holds a glyph for the
// character c; otherwise the window can show it only as an empty box.
bool FontsDraw(const QFont &font, const QString &c);

} // namespace zu
