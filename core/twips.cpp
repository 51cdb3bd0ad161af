#include "twips.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

qreal exactPixels(int twips, qreal scale) {
    return twips * scale / twipsPerPixel;
}

int edge(int twips, qreal scale) {
    return qRound(exactPixels(twips, scale));
}

// Rounded down, but not below a whole pixel that the scale only misses by
// its own rounding error.
int fitting(int twips, qreal scale) {
    return int(std::floor(exactPixels(twips, scale) + 1e-9));
}

} // namespace

QRect pixels(const Twips &twips, qreal scale) {
    return QRect(QPoint(edge(twips.left, scale), edge(twips.top, scale)),
                 QPoint(edge(twips.left + twips.width, scale) - 1,
                        edge(twips.top + twips.height, scale) - 1));
}

QSize pixels(int widthTwips, int heightTwips, qreal scale) {
    return {fitting(widthTwips, scale), fitting(heightTwips, scale)};
}

qreal fitScale(int widthTwips, int heightTwips, QSize fixed, QSize room) {
    if (room.isEmpty())
        return 1;
    const qreal scale = std::min({1.0, (room.width() - fixed.width()) / exactPixels(widthTwips, 1),
                                  (room.height() - fixed.height()) / exactPixels(heightTwips, 1)});
    return std::max(scale, smallestScale);
}

} // namespace core
