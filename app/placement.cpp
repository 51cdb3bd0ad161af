#include "placement.h"

#include "placement_platform.h"

#include <QScreen>
#include <QWidget>

namespace app {

namespace {

// A frame the program cannot learn before the window is shown, in device
// pixels: room enough for the title bars seen on X11 desktops
// (KWin's Breeze: 41 pixels), so that the window manager need not shrink a
// window built to fit within it.
constexpr QMargins assumedFrame(8, 48, 8, 8);

// Where a window of `length` starts in an area: centred where it fits,
// otherwise at the area's start.
int centredOrAtEdge(int areaStart, int areaLength, int length) {
    return length <= areaLength ? areaStart + (areaLength - length) / 2 : areaStart;
}

} // namespace

QMargins logicalPixels(const QMargins &device, const QScreen *screen) {
    const qreal ratio = screen->devicePixelRatio();
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio),
                    qRound(device.right() / ratio), qRound(device.bottom() / ratio));
}

Opening opening(const QScreen *screen) {
    const WindowManager manager = askWindowManager(screen);
    Opening result;
    result.area = screen->availableGeometry();
    // Without a window manager there is no frame; with one that does not
    // tell, or tells no frame at first (mutter 48 answers 0, 0, 0, 0, then
    // frames the window with a title bar), room is kept for one.
    if (manager.frame && !manager.frame->isNull())
        result.frame = *manager.frame;
    else if (manager.present)
        result.frame = logicalPixels(assumedFrame, screen);
    result.placedByWindowManager = manager.placesWindows && !manager.frame;
    return result;
}

QSize roomUnasked(const QScreen *screen) {
    return screen->availableGeometry().size().shrunkBy(logicalPixels(assumedFrame, screen));
}

// Where a window framed by `frame` lies centred in `area`, by its frame's
// top-left corner.
QPoint centred(const QWidget *window, const QRect &area, const QMargins &frame) {
    const QSize outer = window->size().grownBy(frame);
    return {centredOrAtEdge(area.x(), area.width(), outer.width()),
            centredOrAtEdge(area.y(), area.height(), outer.height())};
}

void placeCentred(QWidget *window, const Opening &opening) {
    if (opening.placedByWindowManager)
        return;
    // A position given before the window is created is its frame's, which
    // the window manager keeps (north-west gravity on X11): the title bar
    // lands inside the area even where the frame is not what was reckoned.
    window->move(centred(window, opening.area, opening.frame));
}

void keepCentred(QWidget *window, const Opening &opening) {
    if (opening.placedByWindowManager)
        return;
    watchFrame(window, [window, opening, reckoned = opening.frame](const QMargins &frame) mutable {
        // A maximized window's frame is no news for its place. (A window
        // being taken in may read as minimized for a moment: mutter 48.)
        if (frame == reckoned ||
            window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        reckoned = frame;
        window->move(centred(window, opening.area, frame));
    });
}

} // namespace app
