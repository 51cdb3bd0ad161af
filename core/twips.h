#pragma once

// Twips, the unit the windows' control tables give places and sizes in,
// and the one scale at which a window fits the room the screen leaves it.

#include <QRect>
#include <QSize>

namespace core {

// Positions and sizes are in twips, 1/1440 inch: 15 to a pixel at 96 dpi.
// Qt's logical pixels carry the scaling to HiDPI screens. A window that
// does not fit on its screen is built at a smaller scale, every position,
// size, font and picture alike.
inline constexpr int twipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A rectangle's edges are rounded, not its width, so that controls that
// touch at scale 1 still touch at any other.
QRect pixels(const Twips &twips, qreal scale = 1);
// The size of an area at the top-left corner, rounded down: it never
// grows beyond the room it was scaled for.
QSize pixels(int widthTwips, int heightTwips, qreal scale = 1);

// Below this scale no caption is legible any more: a window that would
// need less is built at it and placed at the top-left of the room, its
// title bar and menu in reach.
inline constexpr qreal smallestScale = 0.25;

// The scale at which a client area of `widthTwips` x `heightTwips` with
// `fixed` pixels that do not scale (a menu bar) fits into `room`: 1 where it
// fits or where `room` is empty (no limit), otherwise the largest that
// fits, but not below smallestScale.
qreal fitScale(int widthTwips, int heightTwips, QSize fixed, QSize room);

} // namespace core
