#include "colour_values.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

// The system colours the windows use, as the classic desktop scheme they
// were drawn for has them. A dark or otherwise changed desktop scheme does
// not reach them: green on white values, or green on light blue units, are
// unreadable.
struct SystemColour {
    int number;
    std::uint32_t rgb;
};

constexpr SystemColour systemColours[] = {
    {3, 0x808080},  // inactive title bar
    {5, 0xFFFFFF},  // window (edit fields)
    {7, 0x000000},  // menu text
    {8, 0x000000},  // window text
    {13, 0x000080}, // highlight
    {15, 0xC0C0C0}, // button face
    {18, 0x000000}, // button text
};

} // namespace

std::optional<std::uint32_t> rgb(ColourValue value) {
    if (!(value & systemColour(0)))
        return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
    const auto *entry = std::ranges::find(systemColours, int(value & 0xFF), &SystemColour::number);
    if (entry == std::end(systemColours))
        return std::nullopt;
    return entry->rgb;
}

} // namespace core
