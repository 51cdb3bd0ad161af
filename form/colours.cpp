#include "colours.h"

#include "error.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace form {

QColor colour(core::ColourValue value) {
    const auto rgb = core::rgb(value);
    if (!rgb)
        throw Error{internalError, u"Unknown system colour %1"_s.arg(value & 0xFF)};
    return QColor(QRgb(*rgb));
}

void setBackground(QWidget *window, core::ColourValue value) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour(value));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace form
