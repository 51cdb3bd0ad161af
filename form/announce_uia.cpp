// Announcements where screen readers listen over UI Automation: Windows.

#include "announce_platform.h"

#include <QAccessible>
#include <QWidget>

namespace form {

void tellScreenReaders(QWidget *control, const QString &text, bool) {
    if (text.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent said(control, text);
#else
    // Qt's UI Automation bridge before 6.8 (seen with 6.4) forwards no
    // description change. A value change that carries a text it raises as a
    // notification from the control (UiaRaiseNotificationEvent), which
    // Narrator and NVDA speak: the call 6.8's announcement makes.
    QAccessibleValueChangeEvent said(control, text);
#endif
    QAccessible::updateAccessibility(&said);
}

} // namespace form
