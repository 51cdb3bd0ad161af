#include "startup.h"

#include "binding.h"
#include "error_trap.h"
#include "form/faces.h"
#include "main_window/frmtesk.h"
#include "placement.h"
#include "startup_platform.h"
#include "version.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace app {

int run(char *program) {
    // Qt gets the program's name only: the program takes no command line.
    int argc = 1;
    char *argv[] = {program, nullptr};
    beforeOpeningWindowSystem();
    QApplication application(argc, argv);
    runGuarded([] {
        windowSystemOpened();
        form::setApplicationFont();
    });
    QApplication::setApplicationName(u"tesk"_s);
    QApplication::setApplicationVersion(QString::fromUtf16(version::text));
    QGuiApplication::setDesktopFileName(QString::fromUtf16(version::appId));
    runGuarded([] { mainWindowShown(openMainWindow()); });
    return QApplication::exec();
}

Frmtesk *openMainWindow() {
    const core::Opening place = opening(QGuiApplication::primaryScreen());
    auto *window = new Frmtesk(place.room());
    bindEvents(window);
    placeCentred(window, place);
    keepCentred(window, place);
    // (Not show(): where a platform shows a new top-level window full screen
    // by default, as Qt for WebAssembly does, show() would.)
    window->setVisible(true);
    return window;
}

} // namespace app
