// The application frame on Windows.

#include "window_system.h"

#include "form/faces.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace app {

// Qt opens the Windows desktop whatever the session: there is no display
// to miss.
void beforeOpeningWindowSystem() {}

void windowSystemOpened() {
    // What the windows do not describe (the menu bar, the error box) is
    // written in the built-in sans too, at the size of the desktop's font:
    // Qt's default face, "MS Shell Dlg 2", is whatever a system maps it to,
    // and under Wine a different face in each prefix.
    QApplication::setFont(form::font({u"MS Sans Serif", QApplication::font().pointSizeF()}));
}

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
