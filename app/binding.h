#pragma once

class QWidget;

namespace app {

// Connects the bound clicks of `window`, a window just built, to their
// commands, each run through the program-wide error trap.
void bindEvents(QWidget *window);

} // namespace app
