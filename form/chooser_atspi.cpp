// The editable chooser where readers listen over AT-SPI: Linux desktops,
// X11 and Wayland alike.

#include "accessible_platform.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace form {

namespace {

// Qt reports both an editable chooser and its edit field focused while the
// chooser has the focus (the field's focus proxy is the chooser), but its
// AT-SPI bridge (seen with 6.4 and 6.8.2) tells readers of the chooser's
// focus only. A reader's cache then keeps the field focused after the focus
// has moved on; Orca 48, handling a late caret event of the field, takes the
// focus back to it and drops what the newly focused button tells next (a
// look-up typed at full speed). So the field alone holds the focus, as in
// GTK's editable combo boxes, and its focused state goes out with every move
// of the chooser's focus.
class FieldFocusFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // (A chooser being destroyed gives up the focus as a mere QWidget:
        // nothing to tell then.)
        const auto *chooser = qobject_cast<const QComboBox *>(watched);
        if (chooser && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            if (QPointer<QLineEdit> field = chooser->lineEdit()) {
                const auto tell = [field] {
                    if (!field)
                        return;
                    QAccessible::State focus;
                    focus.focused = true;
                    QAccessibleStateChangeEvent moved(field, focus);
                    QAccessible::updateAccessibility(&moved);
                };
                if (event->type() == QEvent::FocusOut)
                    tell();
                else
                    QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Where Qt can tell object attributes (6.8 and later), an editable
// chooser's text is also its "valuetext". Qt's AT-SPI bridge marks no text
// field as a single line, so Orca 48 does not take the edit field for the
// chooser's entry and would say the chooser's name where its text belongs.
class AtspiChooser : public ChooserBridge, public QAccessibleAttributesInterface {
public:
    explicit AtspiChooser(const QComboBox *chooser)
        : combo(chooser) {}

    void *interfaceCast(QAccessible::InterfaceType type) override {
        return type == QAccessible::AttributesInterface
                   ? static_cast<QAccessibleAttributesInterface *>(this)
                   : nullptr;
    }

    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }

    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(QHash<QString, QString>{{u"valuetext"_s, combo->currentText()}});
    }

private:
    const QComboBox *combo;
};
#else
// Qt before 6.8 tells no object attributes.
class AtspiChooser : public ChooserBridge {
public:
    explicit AtspiChooser(const QComboBox *) {}
};
#endif

} // namespace

std::unique_ptr<ChooserBridge> chooserBridge(QComboBox *chooser) {
    // Made once a reader asks, and kept as long as the chooser.
    chooser->installEventFilter(new FieldFocusFollower(chooser));
    return std::make_unique<AtspiChooser>(chooser);
}

} // namespace form
