#include "frame.h"

#include "binding.h"
#include "form/error.h"
#include "main_window/frmtesk.h"
#include "placement.h"
#include "version.h"
#include "window_system.h"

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
    beforeOpeningWindowSystem();
    QApplication application(argc, argv);
    runGuarded(windowSystemOpened);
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
