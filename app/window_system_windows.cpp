// The application frame on Windows.

#include "window_system.h"

#include <QScreen>
#include <QWindow>

namespace app {

// Qt opens the Windows desktop whatever the session: there is no display
// to miss.
void beforeOpeningWindowSystem() {}
void windowSystemOpened() {}

WindowManager askWindowManager(const QScreen *screen) {
    // Windows sets a window's frame when the window is created, before it
    // is shown: a window of the same kind is created, asked and destroyed.
    // Windows places nothing itself that the program asks to place.
    QWindow probe(const_cast<QScreen *>(screen));
    probe.create();
    const QMargins frame = probe.frameMargins();
    const qreal ratio = probe.devicePixelRatio();
    return {.present = true,
            .frame = QMargins(qRound(frame.left() * ratio), qRound(frame.top() * ratio),
                              qRound(frame.right() * ratio), qRound(frame.bottom() * ratio)),
            .placesWindows = false};
}

} // namespace app
