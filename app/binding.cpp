#include "binding.h"

#include "about_window/frmabout.h"
#include "error.h"
#include "form/form.h"
#include "frame.h"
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

template <typename Window, void (Window::*Command)()> void call(QWidget *window) {
    (static_cast<Window *>(window)->*Command)();
}

// The program's whole event binding: the Click of these controls, nothing else.
constexpr Binding bindings[] = {
    {u"Frmtesk", u"cmdok", call<Frmtesk, &Frmtesk::cmdokClick>},
    {u"Frmtesk", u"cmdclear", call<Frmtesk, &Frmtesk::cmdclearClick>},
    {u"Frmtesk", u"cmdexit", call<Frmtesk, &Frmtesk::cmdexitClick>},
    {u"Frmtesk", u"cmdabout", call<Frmtesk, &Frmtesk::cmdaboutClick>},
    {u"Frmtesk", u"about", call<Frmtesk, &Frmtesk::aboutClick>},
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
            throw Error{internalError, u"No control %1 to bind"_s.arg(binding.control)};
    }
}

} // namespace app
