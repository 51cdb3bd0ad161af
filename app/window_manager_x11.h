#pragma once

#include "window_system.h"

namespace app {

// Asks the X11 window manager, if any, what it does with a new top-level
// window; needs Qt's xcb platform.
WindowManager askX11WindowManager();

} // namespace app
