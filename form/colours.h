#pragma once

// Colour values as the window descriptions give them, in Qt's terms.

#include <cstdint>

class QColor;
class QWidget;

namespace form {

// A colour value: 0x00BBGGRR when the top bit is clear, otherwise the
// system colour numbered by the low byte, as the classic desktop scheme
// has it, whatever the desktop's own scheme is.
using ColourValue = std::uint32_t;

constexpr ColourValue systemColour(int number) {
    return 0x80000000u | ColourValue(number);
}

// Throws form::Error for a system colour the classic scheme does not name.
QColor colour(ColourValue value);

// Fills `window` with a background colour value, where no picture or
// control covers it.
void setBackground(QWidget *window, ColourValue value);

} // namespace form
