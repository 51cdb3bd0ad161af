#include "form.h"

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

namespace {

#ifdef TESK_DESCRIPTION_OVER_ATSPI
void sendDescription(QWidget *control, const QString &text) {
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
// Tells readers of the control's description anew, though it is unchanged.
void describeAgain(QWidget *control, const QString &text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent again(control, text);
#else
    Q_UNUSED(text);
    QAccessibleEvent again(control, QAccessible::DescriptionChanged);
#endif
    QAccessible::updateAccessibility(&again);
}
#endif

} // namespace

void announce(QWidget *control, const QString &text) {
    const bool same = control->accessibleDescription() == text;
    control->setAccessibleDescription(text); // Qt tells readers of a change
#ifdef TESK_DESCRIPTION_OVER_ATSPI
    Q_UNUSED(same);
    sendDescription(control, text);
#else
    // The same text again is news too.
    if (same && !text.isEmpty() && QAccessible::isActive())
        describeAgain(control, text);
#endif
}

} // namespace form
