#include "error_trap.h"

#include "error_trap_platform.h"
#include "form/error.h"

#include <QString>

#include <exception>
#include <new>

using namespace Qt::StringLiterals;

namespace app {

namespace {

void report(const form::Error &error) noexcept {
    reportAndEnd(title(), u"Грешка %1:\n\n%2"_s.arg(error.number).arg(error.description));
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
