#pragma once

// Where a top-level window opens: the arithmetic, apart from the window
// system that answers its questions. All in logical pixels unless said.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace core {

// What the window system tells of its window manager's way with a new
// top-level window, before any window of the program is shown: whether
// there is a window manager, the frame it will put around the window where
// it answers, and whether it places windows itself.
struct WindowManager {
    bool present = false;
    std::optional<QMargins> frame;
    bool placesWindows = false;
};

// A frame the program cannot learn before the window is shown, in device
// pixels: room enough for the title bars seen on X11 desktops (KWin's
// Breeze: 41 pixels), so that the window manager need not shrink a window
// built to fit within it.
inline constexpr QMargins assumedFrame(8, 48, 8, 8);

// Margins a window system gives in device pixels, in logical ones.
QMargins logicalPixels(const QMargins &device, qreal ratio);

// What a new top-level window gets: the screen's available area, the frame
// the window is reckoned with, and whether the window manager places it.
struct Opening {
    QRect area;
    QMargins frame;
    bool placedByWindowManager = false;

    // The room left for the window's client area and menu bar.
    QSize room() const { return area.size().shrunkBy(frame); }
};

// The opening on a screen of available `area` and device pixel ratio
// `ratio`, given what its window manager told. Without a window manager
// there is no frame; with one that gives no frame, or no frame for an
// answer (mutter 48 first answers 0, 0, 0, 0, then frames the window with
// a title bar), room is kept for assumedFrame. A window manager that places
// windows itself and tells no frame is left to place the window.
Opening opening(const QRect &area, qreal ratio, const WindowManager &told);

// The room for a window that the window manager places, reckoned without
// asking it anything: the available area less room for assumedFrame.
QSize roomUnasked(const QRect &area, qreal ratio);

// Where the frame's top-left corner goes for a window of `size` framed by
// `frame` to lie centred in `area`: along a side where it does not fit, at
// the area's start, so that its title bar stays in reach.
QPoint centred(QSize size, const QRect &area, const QMargins &frame);

// Follows the frame the window manager really puts around a window placed
// centred by an opening, once the window is on screen.
class Recentring {
public:
    explicit Recentring(const Opening &opening)
        : area(opening.area)
        , reckoned(opening.frame) {}

    // Where the window of `size` goes now that its frame is `frame`:
    // nowhere while that is the frame reckoned with, or while the window is
    // maximized or full screen (its frame is no news for its place);
    // otherwise centred by it, which is then the frame reckoned with.
    std::optional<QPoint> framed(const QMargins &frame, QSize size, bool maximized);

private:
    QRect area;
    QMargins reckoned;
};

} // namespace core
