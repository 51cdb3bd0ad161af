// The editable chooser where readers listen over UI Automation: Windows.
// Qt's own bridge tells them all they need.

#include "accessible_platform.h"

namespace form {

std::unique_ptr<ChooserBridge> chooserBridge(QComboBox *) {
    return std::make_unique<ChooserBridge>();
}

} // namespace form
