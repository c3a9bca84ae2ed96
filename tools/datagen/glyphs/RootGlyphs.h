#pragma once
// Drawing a root: the CJK font the root sheet and the keyboard picture share,
// the placement of a root's em box in a square, and roots drawn from strokes.
#include "glyphs/KeyRoots.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace zu::datagen {

// Noto Sans CJK SC at the given pixel size (Debian fonts-noto-cjk).
QFont rootFont(int pixelSize, bool bold = false);

// Draws text so that its em box fills box (a square), as the font places the
// glyph in its em: a root keeps the position it has in a character (丶 high,
// 一 in the middle), so that it reads as itself. Text the font cannot draw is
// left out.
void drawRootText(QPainter &painter, const QString &text, const QRectF &box, const QColor &colour,
                  bool bold = false);

// Draws root in box: its text as drawRootText does, or its stroke outlines
// scaled to fill box, centred, keeping their proportions.
void drawRoot(QPainter &painter, const RootPicture &root, const QRectF &box, const QColor &colour,
              bool bold = false);

// True when the font has a glyph for every character of text.
bool rootFontCovers(const QString &text);

} // namespace zu::datagen
