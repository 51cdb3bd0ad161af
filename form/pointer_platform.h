#pragma once

// What a window's own pointer takes from the window system that runs it.
// Each system's file provides both: pointer_unix.cpp on Linux desktops,
// pointer_windows.cpp on Windows, pointer_wasm.cpp in the browser; CMake
// builds one.

#include <QtGlobal>

namespace form {

// The device pixel ratio a pointer's picture is drawn at for a screen of
// device pixel ratio `screen`.
qreal pointerRatio(qreal screen);

// Whether the window system reads a pointer's hot spot against the
// picture's own pixels rather than in logical pixels, as QCursor gives it.
bool hotSpotInDevicePixels();

} // namespace form
