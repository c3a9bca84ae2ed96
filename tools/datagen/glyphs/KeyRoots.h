#pragma once
// The roots each key carries, as the root sheet and the keyboard picture draw
// them: for key letter 'a' + r, row r holds the roots by column, column 0 the
// key's main root.
#include <QChar>
#include <QList>
#include <QPainterPath>
#include <QString>

#include <array>

namespace zu::datagen {

constexpr int kRootKeys = 25;     // a..y; z carries no root
constexpr int kRootColumns = 10;  // columns of the root sheet
constexpr double kMainRootBox = 27; // pixels of a key's main root on the keyboard picture

// One root as the pictures draw it: its text in the root font or, for a root
// that no character shows as it looks (the lower part of 革), the outlines of
// the strokes that show it, y down, drawn in place of the text.
struct RootPicture {
    QString text;
    QPainterPath outline;
};

using KeyRoots = std::array<QList<RootPicture>, kRootKeys>;

inline int keyRow(QChar key) { return key.unicode() - u'a'; }

} // namespace zu::datagen
