// Pointers on Windows.

#include "pointer_platform.h"

namespace form {

qreal pointerRatio(qreal screen) {
    return screen;
}

// Qt's windows backend reads a hot spot as QCursor gives it.
bool hotSpotInDevicePixels() {
    return false;
}

} // namespace form
