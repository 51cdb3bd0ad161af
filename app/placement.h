#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace app {

// What the desktop offers a new top-level window on a screen, in logical
// pixels: the available area, the frame the window manager will put around
// the window, and whether that manager places windows itself.
struct Opening {
    QRect area;
    QMargins frame;
    bool placedByWindowManager = false;

    // The room left for the window's client area and menu bar.
    QSize room() const { return area.size().shrunkBy(frame); }
};

// Asks the window system, before any window is mapped, what a new
// top-level window gets on `screen`.
Opening opening(const QScreen *screen);

// The room for a window that the window manager places, reckoned without
// asking it anything (so that opening the window waits on nobody): the
// available area less room for a frame.
QSize roomUnasked(const QScreen *screen);

// Places a window that is about to be shown for the first time centred on
// the opening's area by its outer frame, the window manager's title bar and
// borders included, and with the frame's top-left never outside that area.
// Where the window manager places windows itself and gives no frame to
// reckon with, the place is left to it.
void placeCentred(QWidget *window, const Opening &opening);

// Keeps a window placed by placeCentred() centred by its real frame: where
// the window manager, once it manages the window, frames it otherwise than
// the opening reckoned (a window manager that told no frame, or a wrong or
// late one), it is placed once more.
void keepCentred(QWidget *window, const Opening &opening);

} // namespace app
