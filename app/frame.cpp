#include "frame.h"

#include "binding.h"
#include "form/error.h"
#include "main_window/frmtesk.h"
#include "no_display.h"
#include "placement.h"
#include "version.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <exception>
#include <new>

using namespace Qt::StringLiterals;

namespace app {

namespace {

[[noreturn]] void report(const form::Error &error) noexcept {
    QMessageBox box(QMessageBox::Critical, title(),
                    u"Грешка %1:\n\n%2"_s.arg(error.number).arg(error.description));
    box.exec();
    // Nothing more runs: no window is closed one by one, the About window
    // goes with the process.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

QString title() {
    return u"Тескова таблица"_s;
}

void runGuarded(const std::function<void()> &command) noexcept {
    try {
        command();
    } catch (const form::Error &error) {
        report(error);
    } catch (const std::bad_alloc &) {
        report({form::outOfMemory, u"Out of memory"_s});
    } catch (const std::exception &error) {
        report({form::internalError, QString::fromLocal8Bit(error.what())});
    } catch (...) {
        report({form::internalError, u"Unknown error"_s});
    }
}

int run(char *program) {
    // Qt gets the program's name only: the program takes no command line.
    int argc = 1;
    char *argv[] = {program, nullptr};
    // On a Wayland desktop the window opens through XWayland when an X
    // server is there, since Wayland lets no program centre its window; Qt
    // goes on to Wayland when there is none. A platform the user chose
    // stays.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    NoDisplayExit noDisplay(
        platformChosen
            ? "tesk: cannot open a display on the platform that QT_QPA_PLATFORM names"
            : "tesk: cannot open a display: DISPLAY and WAYLAND_DISPLAY name no running desktop");
    QApplication application(argc, argv);
    noDisplay.release();
    QApplication::setApplicationName(u"tesk"_s);
    QApplication::setApplicationVersion(QString::fromUtf16(version::text));
    QGuiApplication::setDesktopFileName(QString::fromUtf16(version::appId));
    runGuarded([] { openMainWindow(); });
    return QApplication::exec();
}

Frmtesk *openMainWindow() {
    const Opening place = opening(QGuiApplication::primaryScreen());
    auto *window = new Frmtesk(place.room());
    bindEvents(window);
    placeCentred(window, place);
    window->show();
    return window;
}

} // namespace app
