// Pointers on Linux desktops.

#include "pointer_platform.h"

#include <QGuiApplication>

namespace form {

qreal pointerRatio(qreal screen) {
    return screen;
}

// Qt's xcb backend (seen with 6.4 and 6.8.2) hands a pointer's hot spot to
// X as it stands, against the picture's own pixels, where QCursor takes it
// in logical pixels; its Wayland backend reads it as QCursor gives it.
bool hotSpotInDevicePixels() {
    return QGuiApplication::platformName() == u"xcb";
}

} // namespace form
