#pragma once

// What a window's own pointer takes from the window system that runs it.
// Each system's file provides it: pointer_unix.cpp on Linux desktops,
// pointer_windows.cpp on Windows; CMake builds one.

namespace form {

// Whether the window system reads a pointer's hot spot against the
// picture's own pixels rather than in logical pixels, as QCursor gives it.
bool hotSpotInDevicePixels();

} // namespace form
