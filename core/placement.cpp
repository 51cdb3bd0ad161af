#include "placement.h"

#include <QtNumeric>

namespace core {

namespace {

// Where a window of `length` starts in an area: centred where it fits,
// otherwise at the area's start.
int centredOrAtStart(int areaStart, int areaLength, int length) {
    return length <= areaLength ? areaStart + (areaLength - length) / 2 : areaStart;
}

} // namespace

QMargins logicalPixels(const QMargins &device, qreal ratio) {
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio),
                    qRound(device.right() / ratio), qRound(device.bottom() / ratio));
}

Opening opening(const QRect &area, qreal ratio, const WindowManager &told) {
    Opening result;
    result.area = area;
    if (told.frame && !told.frame->isNull())
        result.frame = *told.frame;
    else if (told.present)
        result.frame = logicalPixels(assumedFrame, ratio);
    result.placedByWindowManager = told.placesWindows && !told.frame;
    return result;
}

QSize roomUnasked(const QRect &area, qreal ratio) {
    return area.size().shrunkBy(logicalPixels(assumedFrame, ratio));
}

QPoint centred(QSize size, const QRect &area, const QMargins &frame) {
    const QSize outer = size.grownBy(frame);
    return {centredOrAtStart(area.x(), area.width(), outer.width()),
            centredOrAtStart(area.y(), area.height(), outer.height())};
}

std::optional<QPoint> Recentring::framed(const QMargins &frame, QSize size, bool maximized) {
    if (frame == reckoned || maximized)
        return std::nullopt;
    reckoned = frame;
    return centred(size, area, frame);
}

} // namespace core
