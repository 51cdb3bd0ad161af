#pragma once

// What placement takes from the window system it is built for. Each side
// provides askWindowManager(): placement_x11.cpp on Linux desktops (the
// X11 window manager; on Wayland nothing is told), placement_windows.cpp
// on Windows; CMake builds one.

#include <QMargins>

#include <functional>
#include <optional>

class QScreen;
class QWidget;

namespace app {

// What the window system tells of its window manager's way with a new
// top-level window on a screen, before any window of the program is shown:
// whether there is a window manager, the frame it will put around the
// window, in logical pixels, where it tells, and whether it places windows
// itself.
struct WindowManager {
    bool present = false;
    std::optional<QMargins> frame;
    bool placesWindows = false;
};

WindowManager askWindowManager(const QScreen *screen);

// Calls `changed` with the frame the window manager puts around `window`,
// in logical pixels, each time it sets it, from the window's being shown
// until it is destroyed. Where the frame is known before the window is
// shown (Windows), never.
void watchFrame(QWidget *window, std::function<void(const QMargins &)> changed);

// Margins in `screen`'s device pixels, as a window system may tell them,
// in logical pixels.
QMargins logicalPixels(const QMargins &device, const QScreen *screen);

} // namespace app
