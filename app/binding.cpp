#include "binding.h"

#include "about_instance.h"
#include "about_window/frmabout.h"
#include "error_trap.h"
#include "form/controls.h"
#include "form/error.h"
#include "main_window/frmtesk.h"

#include <QAbstractButton>
#include <QAction>

using namespace Qt::StringLiterals;

namespace app {

namespace {

struct Binding {
    QStringView window;
    QStringView control;
    void (*command)(QWidget *window);
};

// A window's own command, given the window that holds the clicked control.
template <typename Window, void (Window::*Command)()> void call(QWidget *window) {
    auto *own = qobject_cast<Window *>(window);
    if (!own)
        throw form::Error{
            form::internalError,
            u"%1 is not a %2"_s.arg(window->objectName(),
                                    QLatin1StringView(Window::staticMetaObject.className()))};
    (own->*Command)();
}

// The About command: the About instance belongs to the application, not to
// the main window, so the binding carries it out for both of its controls.
void showAbout(QWidget *) {
    createAboutInstance().show();
}

// The program's whole event binding: the Click of these controls, nothing else.
constexpr Binding bindings[] = {
    {u"Frmtesk", u"cmdok", call<Frmtesk, &Frmtesk::cmdokClick>},
    {u"Frmtesk", u"cmdclear", call<Frmtesk, &Frmtesk::cmdclearClick>},
    {u"Frmtesk", u"cmdexit", call<Frmtesk, &Frmtesk::cmdexitClick>},
    {u"Frmtesk", u"cmdabout", showAbout},
    {u"Frmtesk", u"about", showAbout},
    {u"Frmtesk", u"cm", call<Frmtesk, &Frmtesk::cmClick>},
    {u"frmabout", u"cmdok1", call<frmabout, &frmabout::cmdok1Click>},
};

} // namespace

void bindEvents(QWidget *window) {
    for (const Binding &binding : bindings) {
        if (binding.window != window->objectName())
            continue;
        const auto run = [window, command = binding.command] {
            runGuarded([&] { command(window); });
        };
        QObject *control = form::find(window, binding.control);
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            QObject::connect(button, &QAbstractButton::clicked, window, run);
        else if (auto *action = qobject_cast<QAction *>(control))
            QObject::connect(action, &QAction::triggered, window, run);
        else
            throw form::Error{form::internalError, u"No control %1 to bind"_s.arg(binding.control)};
    }
}

} // namespace app
