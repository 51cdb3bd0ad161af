#include "accessible.h"

#include "accessible_platform.h"
#include "controls.h"
#include "error.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace form {

namespace {

// A label's name is the text it shows, always. Qt names a label without
// text after a label that has it as its buddy, so an emptied value would
// read as its row's caption.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? label()->text() : name;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // Besides the captions that label this one (QAccessibleWidget's),
    // the control this label names.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *named =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                related.append({named, QAccessible::Labelled});
        }
        return related;
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// An editable chooser named by its caption. On Linux Qt names a combo box
// by the text in it ("Fe"), whatever its accessible name says; a reader then
// never learns what the chooser is for. Everything else is as Qt's own: the
// list and the edit field as children, the field holding the focus, the
// text as the value, opening the list as the action.
class ChooserAccessible : public QAccessibleWidget {
public:
    explicit ChooserAccessible(QComboBox *chooser)
        : QAccessibleWidget(chooser, QAccessible::ComboBox)
        , bridge(chooserBridge(chooser)) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (void *added = bridge->interfaceCast(type))
            return added;
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return chooser()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 2; }

    QAccessibleInterface *child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(chooser()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(chooser()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (child->object() == chooser()->view())
            return 0;
        if (child->object() == chooser()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override {
        const QRect field(chooser()->lineEdit()->mapToGlobal(QPoint(0, 0)),
                          chooser()->lineEdit()->size());
        return field.contains(x, y) ? child(1) : nullptr;
    }

    QAccessibleInterface *focusChild() const override { return child(1); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        state.expanded = chooser()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (chooser()->view()->isVisible())
            chooser()->hidePopup();
        else
            chooser()->showPopup();
    }

private:
    QComboBox *chooser() const { return static_cast<QComboBox *>(widget()); }

    std::unique_ptr<ChooserBridge> bridge;
};

// A read-only text box: its text, caret and selection, as Qt presents a
// line edit, but with one run of text attributes over the whole text (one
// font, one colour). Qt 6.4 reports an empty run at every offset, and Orca,
// which speaks a text run by run, then stops one letter short of the end.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }

    QString attributes(int offset, int *start, int *end) const override {
        const bool inside = offset >= 0 && offset < characterCount();
        *start = inside ? 0 : offset;
        *end = inside ? characterCount() : offset;
        return {};
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override {
        const bool selected = index == 0 && box()->hasSelectedText();
        *start = selected ? box()->selectionStart() : 0;
        *end = selected ? box()->selectionEnd() : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }

    // Measured from the caret, which Qt places at the text's own position:
    // the same left edge however the style frames the box.
    QRect characterRect(int offset) const override {
        const QString shown = box()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caret.center().x() -
                         metrics.horizontalAdvance(shown.left(cursorPosition())) +
                         metrics.horizontalAdvance(shown.left(offset));
        const QRect inBox(left, caret.top(), metrics.horizontalAdvance(shown.at(offset)),
                          caret.height());
        return {box()->mapToGlobal(inBox.topLeft()), inBox.size()};
    }
    int offsetAtPoint(const QPoint &point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

// Asked for each class of an object in turn, most derived first, before
// Qt's own factory for widgets.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *label = qobject_cast<QLabel *>(object);
        label && className == u"QLabel" && label->pixmap().isNull())
        return new LabelAccessible(label);
    if (auto *chooser = qobject_cast<QComboBox *>(object);
        chooser && className == u"QComboBox" && chooser->isEditable())
        return new ChooserAccessible(chooser);
    if (auto *box = qobject_cast<QLineEdit *>(object);
        box && className == u"QLineEdit" && box->isReadOnly())
        return new TextBoxAccessible(box);
    // A plain widget as a top-level window (the About window) is a window to
    // a reader, as a main window is, not a filler.
    auto *widget = static_cast<QWidget *>(object);
    if (className == u"QWidget" && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

QWidget *describedControl(const QWidget *window, QStringView name, int index) {
    auto *control = qobject_cast<QWidget *>(find(window, name, index));
    if (!control)
        throw Error{internalError, u"No control %1(%2) to describe"_s.arg(name).arg(index)};
    return control;
}

} // namespace

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}

void describe(const QWidget *window, std::span<const Accessible> table) {
    installAccessibility();
    for (const Accessible &a : table) {
        QWidget *control = describedControl(window, a.control, a.index);
        if (!a.labelledBy.isEmpty()) {
            auto *caption =
                qobject_cast<QLabel *>(describedControl(window, a.labelledBy, a.labelIndex));
            if (!caption)
                throw Error{internalError, u"%1 is not a label"_s.arg(a.labelledBy)};
            caption->setBuddy(control); // the labelled-by relation
            // A label keeps its own text as its name: a reader finds the
            // value nowhere else. Any other control is named by its caption.
            if (!qobject_cast<QLabel *>(control))
                control->setAccessibleName(caption->text());
        }
        if (!a.describedBy.isEmpty()) {
            auto *unit =
                qobject_cast<QLabel *>(describedControl(window, a.describedBy, a.describedIndex));
            if (!unit)
                throw Error{internalError, u"%1 is not a label"_s.arg(a.describedBy)};
            control->setAccessibleDescription(unit->text());
        } else if (!a.description.isEmpty()) {
            control->setAccessibleDescription(a.description.toString());
        }
    }
}

} // namespace form
