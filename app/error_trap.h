#pragma once

#include <functional>

class QString;

namespace app {

// The program's title, which captions the error report.
QString title();

// The program-wide error trap. Runs `command`; if it fails, shows one
// message box with the error's number and description and ends the process
// with a non-zero status (reportAndEnd()). No exception gets past it into
// Qt's event loop.
void runGuarded(const std::function<void()> &command) noexcept;

} // namespace app
