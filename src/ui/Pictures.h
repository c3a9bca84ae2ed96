#pragma once
// The pictures stored with the window that are drawn rather than compiled from
// the character data: the two finder tab headers and the window icon.
#include <QIcon>
#include <QPixmap>

namespace zu {

constexpr int kTabPictureWidth = 174;
constexpr int kTabPictureHeight = 28;

// The tab header with tab 0 (strokes) or tab 1 (pinyin) selected, drawn for a
// screen of device pixel ratio dpr. The captions are labels of their own above
// the picture.
QPixmap TabPicture(int selected, qreal dpr = 1);

// A compiled-in picture (":/pictures/keyboard.png") for a screen of device
// pixel ratio dpr: the file itself at ratio 1 or less; above, its "@2x" copy
// drawn at twice the pixels, smoothly scaled to dpr times the picture's size
// when dpr is not 2, with that device pixel ratio. Its size in window pixels is
// the 1x picture's either way.
QImage SharpImage(const QString &path, qreal dpr);

// The application icon, as rendered from its SVG at build time for every size
// of the icon theme (the same pictures the launcher shows).
QIcon WindowIcon();

} // namespace zu
