// Announcements where screen readers listen over AT-SPI: Linux desktops,
// X11 and Wayland alike.

#include "announce_platform.h"

#include <QAccessible>
#include <QWidget>

// Qt's AT-SPI bridge before Qt 6.8 (seen with 6.4) sends a changed accessible
// description with the object itself as the event's data, not the new text.
// Orca hands that data to speech, which drops it, so a reader never hears
// the change. There the change goes out once more as later bridges send it:
// the AT-SPI PropertyChange signal with the text, on the bridge's own
// connection to the accessibility bus, from the path the bridge gives the
// control. Orca says it then, the same text again too.
#if QT_CONFIG(accessibility_atspi_bridge) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#define TESK_DESCRIPTION_OVER_ATSPI
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#endif

using namespace Qt::StringLiterals;

namespace form {

#ifdef TESK_DESCRIPTION_OVER_ATSPI

void tellScreenReaders(QWidget *control, const QString &text, bool) {
    // Only while a reader listens: no D-Bus of ours otherwise.
    if (!QAccessible::isActive())
        return;
    // The connection Qt's bridge opens, by name, once a reader is listening.
    const QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return;
    const QString path =
        u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage change =
        QDBusMessage::createSignal(path, u"org.a11y.atspi.Event.Object"_s, u"PropertyChange"_s);
    change << u"accessible-description"_s << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariantMap();
    bus.send(change);
}

#else

// Qt tells readers of a changed description with its text; the same text
// again goes out anew.
void tellScreenReaders(QWidget *control, const QString &text, bool unchanged) {
    if (!unchanged || text.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent again(control, text);
#else
    QAccessibleEvent again(control, QAccessible::DescriptionChanged);
#endif
    QAccessible::updateAccessibility(&again);
}

#endif

} // namespace form
