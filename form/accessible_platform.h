#pragma once

// What the bridge between Qt and a system's screen readers needs beyond
// what every system shares (accessible.cpp). Each system's file provides
// chooserBridge(): chooser_atspi.cpp where readers listen over AT-SPI,
// chooser_qt.cpp where Qt's own bridge needs nothing more (Windows, the
// browser); CMake builds one.

#include <QAccessible>

#include <memory>

class QComboBox;

namespace form {

// What a bridge adds to an editable chooser's accessible object, for as
// long as that object lives.
class ChooserBridge {
public:
    virtual ~ChooserBridge() = default;

    // An interface the bridge adds to the chooser's, or null.
    virtual void *interfaceCast(QAccessible::InterfaceType) { return nullptr; }
};

std::unique_ptr<ChooserBridge> chooserBridge(QComboBox *chooser);

} // namespace form
