#pragma once

// Colour values as the windows' control tables give them.

#include <cstdint>
#include <optional>

namespace core {

// A colour value: 0x00BBGGRR when the top bit is clear, otherwise the
// system colour numbered by the low byte.
using ColourValue = std::uint32_t;

constexpr ColourValue systemColour(int number) {
    return 0x80000000u | ColourValue(number);
}

// The colour a value stands for, as 0xRRGGBB: a system colour as the
// classic desktop scheme has it, whatever the desktop's own scheme is. None
// for a system colour that scheme does not name.
std::optional<std::uint32_t> rgb(ColourValue value);

} // namespace core
