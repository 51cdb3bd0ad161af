// Faces on Windows.

#include "faces.h"

#include <QApplication>

namespace form {

// What no control table covers is written in the built-in sans too, at the
// size of the desktop's font: Qt's default face, "MS Shell Dlg 2", is
// whatever a system maps it to, and under Wine a different face in each
// prefix.
void setApplicationFont() {
    QApplication::setFont(font({u"MS Sans Serif", QApplication::font().pointSizeF()}));
}

} // namespace form
