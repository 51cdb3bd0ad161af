// Start-up on Windows.

#include "startup_platform.h"

namespace app {

// Qt opens the Windows desktop whatever the session: there is no display
// to miss.
void beforeOpeningWindowSystem() {}

void windowSystemOpened() {}

} // namespace app
