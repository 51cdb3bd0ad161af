// Start-up in the browser: Qt for WebAssembly, in the page of dist/web/.

#include "startup_platform.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/val.h>

#include <cstdlib>
#include <string>

using namespace Qt::StringLiterals;

namespace app {

namespace {

using emscripten::val;

// Qt for WebAssembly (6.8) gives an edit field's element its name only as
// the field's caret moves or it takes the focus, not as it is shown: the
// caret's place is told once more, and the page makes the name the field's
// label (dist/web/page.js).
void nameField(QLineEdit *field) {
    QAccessibleTextCursorEvent moved(field, field->cursorPosition());
    QAccessible::updateAccessibility(&moved);
}

// Qt for WebAssembly (6.8) builds its layer for screen readers only once
// the user presses a hidden "Enable Screen Reader" button that it puts in
// each window: until then a reader finds nothing but that button. The
// program presses it as its first window (the main window, or the error
// report where that fails to open) has painted itself, so that every
// control is there for a reader from the start. (Qt sets the root of what readers see in
// exec(), which has not run yet.) Qt makes an editable chooser an element
// of its own apart from its edit field, where the reader's focus goes: the
// field is named as the chooser is, by its caption.
void enableScreenReaders() {
    QAccessible::setRootObject(qApp);
    const val screens =
        val::global("document").call<val>("querySelectorAll", std::string("#qt-shadow-container"));
    for (int i = 0; i < screens["length"].as<int>(); ++i) {
        const val buttons = screens[i]["shadowRoot"].call<val>(
            "querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
        if (buttons["length"].as<int>() > 0)
            buttons[0].call<void>("click");
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QComboBox *chooser : window->findChildren<QComboBox *>())
            if (QLineEdit *field = chooser->lineEdit(); field && field->accessibleName().isEmpty())
                field->setAccessibleName(chooser->accessibleName());
        for (QLineEdit *field : window->findChildren<QLineEdit *>())
            nameField(field);
    }
}

// Sees to screen readers as the first window paints and edit fields are
// shown.
class ReaderWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::Show) {
            if (auto *field = qobject_cast<QLineEdit *>(watched))
                nameField(field);
        } else if (event->type() == QEvent::Paint && !enabled &&
                   static_cast<QWidget *>(watched)->isWindow()) {
            // Once the window's first frame is out: Qt builds an element of
            // the page for each of the window's few hundred objects, which
            // would hold the frame back by a good part of its time.
            enabled = true;
            QMetaObject::invokeMethod(this, &enableScreenReaders, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool enabled = false;
};

} // namespace

void beforeOpeningWindowSystem() {}

// The page is the display: it is there while the program runs.
void windowSystemOpened() {
    qApp->installEventFilter(new ReaderWatch(qApp));
    // Qt warns on the console of every item of the chooser's closed list
    // that it has no window to place it in for readers: no news to anyone.
    QLoggingCategory::setFilterRules(u"qt.qpa.accessibility.warning=false"_s);
    // Qt's event loop never returns in the browser: the program ends itself
    // once its last window is closed, and the page says so. Queued, so that
    // it ends outside the event handler that closed the window.
    QObject::connect(
        qApp, &QGuiApplication::lastWindowClosed, qApp, [] { emscripten_force_exit(EXIT_SUCCESS); },
        Qt::QueuedConnection);
}

void mainWindowShown(QWidget *window) {
    val::global("document").set("title", window->windowTitle().toStdString());
}

} // namespace app
