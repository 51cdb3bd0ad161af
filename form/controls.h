#pragma once

// A window's controls as its table gives them, built into Qt widgets.

#include "colours.h"
#include "core/twips.h"
#include "faces.h"

#include <QObject>
#include <QStringView>

#include <optional>
#include <span>

class QMenuBar;
class QWidget;

namespace form {

enum class Kind { Label, Button, ComboBox, TextBox, Menu, MenuItem };

// One control of a window. A control without a font takes the classic
// desktop default (classicDefault); a label without colours shows button
// text on button face; other controls without colours keep the desktop's.
// Menu items belong to the menu above them; menus have no geometry.
struct Control {
    Kind kind;
    QStringView name;
    int index = -1; // member of a control array, or -1
    QStringView caption;
    core::Twips geometry;
    std::optional<FontDesc> font;
    std::optional<core::ColourValue> back;
    std::optional<core::ColourValue> fore;
    int tabIndex = 0;
};

// A window's client area, in twips.
struct ClientArea {
    int width = 0;
    int height = 0;
};

// Builds a window: the menus into `menuBar`, then the other controls onto
// `client`, at the one scale at which the client area and the menu bar fit
// into `room` (core::fitScale); sizes the window to them, sets the tab order
// by tab index and puts the focus on the first control that takes it.
// Returns the scale. Throws form::Error for a menu row without a menu bar,
// or an item before any menu.
qreal build(QWidget *client, QMenuBar *menuBar, ClientArea area, std::span<const Control> controls,
            QSize room = {});

// Finds a built control by its name and, for array members, its index.
QObject *find(const QWidget *window, QStringView name, int index = -1);

template <typename T> T *find(const QWidget *window, QStringView name, int index = -1) {
    return qobject_cast<T *>(find(window, name, index));
}

} // namespace form
