#pragma once

// Colour values in Qt's terms.

#include "core/colour_values.h"

class QColor;
class QWidget;

namespace form {

// Throws form::Error for a system colour the classic scheme does not name.
QColor colour(core::ColourValue value);

// Fills `window` with a background colour value, where no picture or
// control covers it.
void setBackground(QWidget *window, core::ColourValue value);

} // namespace form
