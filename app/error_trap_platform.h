#pragma once

// How the error trap reports a failed command and ends the process on the
// system it is built for: error_trap_desktop.cpp on Linux desktops and
// Windows, error_trap_wasm.cpp in the browser; CMake builds one.

class QString;

namespace app {

// Shows one message box captioned `title` with `text`, and ends the
// process with a non-zero status once the user has acknowledged it. Where
// the system can wait for the user (a desktop), it does not return.
void reportAndEnd(const QString &title, const QString &text) noexcept;

} // namespace app
