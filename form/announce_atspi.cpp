// Announcements where screen readers listen over AT-SPI: Linux desktops,
// X11 and Wayland alike.
//
// Where Qt's AT-SPI bridge can announce (Qt 6.8 and later), every
// announcement goes out as one: Orca 48 says an announcement as it comes,
// while it says no description change that matches a description it knows,
// and may present a focused control with a description older than the one
// it records as known, and then drop the change. Before 6.8 the text is the
// control's accessible description, and its change goes out with the text.

#include "accessible.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && QT_CONFIG(accessibility_atspi_bridge)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLibraryInfo>
#include <QVariantMap>
#include <QVersionNumber>
#endif

using namespace Qt::StringLiterals;

namespace form {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget *control, const QString &text) {
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QAccessibleAnnouncementEvent said(control, text);
    QAccessible::updateAccessibility(&said);
}

#elif QT_CONFIG(accessibility_atspi_bridge)

namespace {

// Qt's AT-SPI bridge before 6.8 (seen with 6.4) sends a changed accessible
// description with the object itself as the event's data, not its text:
// Orca hands that to speech, which drops it. A program built with such a Qt
// may run with 6.8 (Debian 12's package on Debian 13), whose bridge can
// announce: the Qt that runs decides.
bool bridgeAnnounces() {
    static const bool announces = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return announces;
}

// Sends an AT-SPI object event as the bridge sends it: on the bridge's own
// connection to the accessibility bus, which Qt opens by this name once a
// reader listens, from the path the bridge gives the control.
void sendAsBridge(QWidget *control, const QString &member, const QString &kind, int detail,
                  const QString &data) {
    const QDBusConnection bus(u"a11y"_s);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!bus.isConnected() || !accessible)
        return;
    const QString path =
        u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, u"org.a11y.atspi.Event.Object"_s, member);
    signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariantMap();
    bus.send(signal);
}

} // namespace

void announce(QWidget *control, const QString &text) {
    if (bridgeAnnounces()) {
        // Qt 6.8's announcement (QAccessibleAnnouncementEvent), polite.
        if (!text.isEmpty() && QAccessible::isActive())
            sendAsBridge(control, u"Announcement"_s, {}, 1, text);
        return;
    }
    control->setAccessibleDescription(text);
    // The change once more, as later bridges send it, with the text: Orca
    // 43 says it then, the same text again too.
    if (QAccessible::isActive())
        sendAsBridge(control, u"PropertyChange"_s, u"accessible-description"_s, 0, text);
}

#else

// No bridge to screen readers: the description is all there is.
void announce(QWidget *control, const QString &text) {
    control->setAccessibleDescription(text);
}

#endif

} // namespace form
