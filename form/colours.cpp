#include "colours.h"

#include "error.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace form {

namespace {

// The system colours the windows use, as the classic desktop scheme they
// were drawn for has them. A dark or otherwise changed desktop scheme does
// not reach them: green on white values, or green on light blue units, are
// unreadable.
struct SystemColour {
    int number;
    QRgb rgb;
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

QColor colour(ColourValue value) {
    if (!(value & systemColour(0)))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    const int number = int(value & 0xFF);
    const auto *entry = std::ranges::find(systemColours, number, &SystemColour::number);
    if (entry == std::end(systemColours))
        throw Error{internalError, u"Unknown system colour %1"_s.arg(number)};
    return QColor(entry->rgb);
}

void setBackground(QWidget *window, ColourValue value) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour(value));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace form
