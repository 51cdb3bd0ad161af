// Placement on Windows.

#include "placement_platform.h"

#include <QScreen>
#include <QWindow>

namespace app {

core::WindowManager askWindowManager(const QScreen *screen) {
    // Windows sets a window's frame when the window is created, before it
    // is shown: a window of the same kind is created, asked and destroyed.
    // Windows places nothing itself that the program asks to place.
    QWindow probe(const_cast<QScreen *>(screen));
    probe.create();
    return {.present = true, .frame = probe.frameMargins(), .placesWindows = false};
}

void watchFrame(QWidget *, std::function<void(const QMargins &)>) {}

} // namespace app
