#pragma once

class QWidget;

namespace app {

// Places a window that is about to be shown for the first time centred on
// its screen's available area by its outer frame, the window manager's
// title bar and borders included, and with the frame's top-left never
// outside that area: on an axis where the window is larger than the area,
// it starts at the area's edge, so its title bar and menu stay in reach.
void placeCentred(QWidget *window);

} // namespace app
