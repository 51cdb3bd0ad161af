// The error report in the browser.

#include "error_trap_platform.h"

#include <QApplication>
#include <QMessageBox>

#include <emscripten.h>

#include <cstdlib>

namespace app {

// Qt for WebAssembly runs no nested event loop (QMessageBox::exec() never
// returns there): the box is shown modal to every window, so that the
// windows take no more clicks, and the program ends once the user has
// acknowledged it, outside the event handler that did. The page then says
// that it has ended.
void reportAndEnd(const QString &title, const QString &text) noexcept {
    // The program ends as the report says, not as the end of its last
    // window would (startup_wasm.cpp).
    QObject::disconnect(qApp, &QGuiApplication::lastWindowClosed, nullptr, nullptr);
    auto *box = new QMessageBox(QMessageBox::Critical, title, text);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(
        box, &QMessageBox::finished, box, [] { emscripten_force_exit(EXIT_FAILURE); },
        Qt::QueuedConnection);
    box->setVisible(true);
}

} // namespace app
