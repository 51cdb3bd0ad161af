// The application frame on Linux desktops: X11, and Wayland where there is
// no X server.

#include "window_system.h"

#include "no_display_linux.h"
#include "window_manager_x11.h"

#include <QGuiApplication>

#include <optional>

namespace app {

namespace {
std::optional<NoDisplayExit> noDisplay;
}

void beforeOpeningWindowSystem() {
    // On a Wayland desktop the window opens through XWayland when an X
    // server is there, since Wayland lets no program centre its window; Qt
    // goes on to Wayland when there is none. A platform the user chose
    // stays.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    noDisplay.emplace(
        platformChosen
            ? "tesk: cannot open a display on the platform that QT_QPA_PLATFORM names"
            : "tesk: cannot open a display: DISPLAY and WAYLAND_DISPLAY name no running desktop");
}

void windowSystemOpened() {
    noDisplay.reset();
}

WindowManager askWindowManager(const QScreen *) {
    // Wayland tells a program nothing of the compositor's frames and places.
    return QGuiApplication::platformName() == u"xcb" ? askX11WindowManager() : WindowManager{};
}

} // namespace app
