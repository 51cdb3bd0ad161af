#include "error_trap.h"

#include "form/error.h"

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

} // namespace app
