#include "about_instance.h"

#include "about_window/frmabout.h"
#include "binding.h"
#include "placement.h"

#include <QGuiApplication>

#include <optional>

namespace app {

namespace {
std::optional<AboutObject> instance;
}

void AboutObject::show() {
    if (!shown) {
        // No owner: a top-level window of its own, placed by the window
        // manager, and built to fit the screen the main window opens on.
        shown = new frmabout(roomUnasked(QGuiApplication::primaryScreen()));
        bindEvents(shown);
    }
    shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->setVisible(true); // (not full screen where that is a platform's default)
    shown->raise();
    shown->activateWindow();
}

frmabout *AboutObject::window() const {
    return shown;
}

AboutObject *aboutInstance() {
    return instance ? &*instance : nullptr;
}

AboutObject &createAboutInstance() {
    if (!instance)
        instance.emplace();
    return *instance;
}

} // namespace app
