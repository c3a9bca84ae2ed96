#pragma once
// The window is designed in twips, 15 to a logical pixel; Qt scales logical
// pixels for high-density screens by itself.
#include <QPoint>
#include <QRect>

namespace zu {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
constexpr double pxF(double twips) { return twips / kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline QPoint twipsPoint(int x, int y) { return QPoint(px(x), px(y)); }

} // namespace zu
