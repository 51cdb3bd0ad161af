// Announcements where screen readers listen over UI Automation: Windows.

#include "accessible.h"

#include <QAccessible>
#include <QWidget>

namespace form {

// UI Automation readers (Narrator, NVDA) say no description change: the
// text goes to them as Qt's announcement, a notification from the control
// (UiaRaiseNotificationEvent). The description keeps it for "where am I".
void announce(QWidget *control, const QString &text) {
    control->setAccessibleDescription(text);
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QAccessibleAnnouncementEvent said(control, text);
    QAccessible::updateAccessibility(&said);
}

} // namespace form
