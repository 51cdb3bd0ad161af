#pragma once

// What the application frame takes from the window system it is built for.
// Each system's file provides all of it: window_system_linux.cpp for X11 and
// Wayland, window_system_windows.cpp for Windows; CMake builds one.

#include <QMargins>

#include <optional>

class QScreen;

namespace app {

// Called just before and just after Qt opens the window system (the
// QApplication's construction): the system picks its platform there, and
// sees to a display that cannot be opened. The second runs through the
// error trap.
void beforeOpeningWindowSystem();
void windowSystemOpened();

// What the window system tells of its window manager's way with a new
// top-level window, before any window of the program is shown: whether
// there is a window manager, the frame it will put around the window, in
// the screen's device pixels, where it tells, and whether it places
// windows itself.
struct WindowManager {
    bool present = false;
    std::optional<QMargins> frame;
    bool placesWindows = false;
};

WindowManager askWindowManager(const QScreen *screen);

} // namespace app
