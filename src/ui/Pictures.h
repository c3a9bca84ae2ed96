#pragma once
// The pictures stored with the window that are drawn rather than compiled from
// the character data: the two finder tab headers and the window icon.
#include <QIcon>
#include <QPixmap>

namespace zu {

constexpr int kTabPictureWidth = 174;
constexpr int kTabPictureHeight = 28;

// The tab header with tab 0 (strokes) or tab 1 (pinyin) selected. The captions
// are labels of their own above the picture.
QPixmap TabPicture(int selected);

QIcon WindowIcon();

} // namespace zu
