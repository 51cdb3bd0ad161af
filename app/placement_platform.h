#pragma once

// What placement takes from the window system it is built for. Each side
// provides both functions: placement_x11.cpp on Linux desktops (the X11
// window manager; on Wayland nothing is told), placement_windows.cpp on
// Windows, placement_wasm.cpp in the browser; CMake builds one.

#include "core/placement.h"

#include <functional>

class QScreen;
class QWidget;

namespace app {

// What the window system tells of its window manager before any window of
// the program is shown on `screen`; frames in logical pixels.
core::WindowManager askWindowManager(const QScreen *screen);

// Calls `changed` with the frame the window manager puts around `window`,
// in logical pixels, each time it sets it, from the window's being shown
// until it is destroyed. Where the frame is known before the window is
// shown (Windows), never.
void watchFrame(QWidget *window, std::function<void(const QMargins &)> changed);

} // namespace app
