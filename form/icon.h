#pragma once

#include <QStringView>

class QIcon;

namespace form {

// A window icon with every size that the compiled-in icon file `resource`
// holds. `derived`, the sizes tesk_derive made of it at build time, are
// handed to the window system as they are. Throws form::Error when the icon
// holds none that Qt can decode.
QIcon icon(QStringView resource, QStringView derived = {});

} // namespace form
