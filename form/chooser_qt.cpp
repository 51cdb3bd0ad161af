// The editable chooser where Qt's own bridge tells screen readers all it
// can of it: UI Automation on Windows, the page's elements in the browser.

#include "accessible_platform.h"

namespace form {

std::unique_ptr<ChooserBridge> chooserBridge(QComboBox *) {
    return std::make_unique<ChooserBridge>();
}

} // namespace form
