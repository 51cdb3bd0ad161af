#pragma once

#include "core/placement.h"

class QScreen;
class QWidget;

namespace app {

// Asks the window system, before any window is mapped, what a new
// top-level window gets on `screen` (core::opening()).
core::Opening opening(const QScreen *screen);

// The room for a window that the window manager places on `screen`.
QSize roomUnasked(const QScreen *screen);

// Places a window that is about to be shown for the first time centred on
// the opening's area by its outer frame, the window manager's title bar and
// borders included. Where the window manager places windows itself, the
// place is left to it.
void placeCentred(QWidget *window, const core::Opening &opening);

// Keeps a window placed by placeCentred() centred by its real frame: where
// the window manager, once it manages the window, frames it otherwise than
// the opening reckoned (a window manager that told no frame, or a wrong or
// late one), it is placed once more.
void keepCentred(QWidget *window, const core::Opening &opening);

} // namespace app
