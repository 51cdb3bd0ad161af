#pragma once

class QWidget;

namespace app {

// Connects the bound clicks of `window` to its commands, each run through
// the program-wide error trap.
void bindEvents(QWidget *window);

} // namespace app
