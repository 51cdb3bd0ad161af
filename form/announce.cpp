#include "accessible.h"

#include "announce_platform.h"

#include <QWidget>

namespace form {

void announce(QWidget *control, const QString &text) {
    const bool unchanged = control->accessibleDescription() == text;
    control->setAccessibleDescription(text); // Qt tells readers of a change
    tellScreenReaders(control, text, unchanged);
}

} // namespace form
