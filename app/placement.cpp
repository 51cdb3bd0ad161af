#include "placement.h"

#include "placement_platform.h"

#include <QScreen>
#include <QWidget>

namespace app {

core::Opening opening(const QScreen *screen) {
    return core::opening(screen->availableGeometry(), screen->devicePixelRatio(),
                         askWindowManager(screen));
}

QSize roomUnasked(const QScreen *screen) {
    return core::roomUnasked(screen->availableGeometry(), screen->devicePixelRatio());
}

void placeCentred(QWidget *window, const core::Opening &opening) {
    if (opening.placedByWindowManager)
        return;
    // A position given before the window is created is its frame's, which
    // the window manager keeps (north-west gravity on X11): the title bar
    // lands inside the area even where the frame is not the one reckoned.
    window->move(core::centred(window->size(), opening.area, opening.frame));
}

void keepCentred(QWidget *window, const core::Opening &opening) {
    if (opening.placedByWindowManager)
        return;
    watchFrame(window, [window,
                        recentring = core::Recentring(opening)](const QMargins &frame) mutable {
        // (A window being taken in may read as minimized for a moment:
        // mutter 48. Only a maximized or full-screen one stays put.)
        const bool maximized = window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if (const auto place = recentring.framed(frame, window->size(), maximized))
            window->move(*place);
    });
}

} // namespace app
