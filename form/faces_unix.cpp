// Faces on Linux desktops.

#include "faces.h"

namespace form {

// What no control table covers keeps the desktop's own font, which Qt takes
// from the desktop's settings.
void setApplicationFont() {}

} // namespace form
