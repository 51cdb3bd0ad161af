#pragma once

// What start-up takes from the system it is built for. Each side provides
// these functions: startup_unix.cpp for Linux desktops (X11 and Wayland),
// startup_windows.cpp for Windows, startup_wasm.cpp for the browser; CMake
// builds one.

class QWidget;

namespace app {

// Called just before and just after Qt opens the window system (the
// QApplication's construction): a side picks its platform there, and sees
// to a display that cannot be opened. The second runs through the error
// trap.
void beforeOpeningWindowSystem();
void windowSystemOpened();

// Called, through the error trap, once the main window is shown: the page
// takes its name from it.
void mainWindowShown(QWidget *window);

} // namespace app
