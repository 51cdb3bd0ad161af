// The error report on Linux desktops and Windows.

#include "error_trap_platform.h"

#include <QMessageBox>

#include <cstdlib>

namespace app {

void reportAndEnd(const QString &title, const QString &text) noexcept {
    QMessageBox box(QMessageBox::Critical, title, text);
    box.exec();
    // Nothing more runs: no window is closed one by one, the About window
    // goes with the process.
    std::_Exit(EXIT_FAILURE);
}

} // namespace app
