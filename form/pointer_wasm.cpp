// Pointers in the browser.

#include "pointer_platform.h"

namespace form {

// Qt for WebAssembly (6.8) hands a pointer's picture to the page as a CSS
// cursor, which the browser draws one picture pixel to a CSS pixel: the
// picture for a denser screen would show larger, not sharper.
qreal pointerRatio(qreal) {
    return 1;
}

// It places the hot spot as QCursor gives it.
bool hotSpotInDevicePixels() {
    return false;
}

} // namespace form
