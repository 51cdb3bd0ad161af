// Faces where the system's own font does not serve: on Windows, Qt's
// default face, "MS Shell Dlg 2", is whatever a system maps it to, and
// under Wine a different face in each prefix; the page carries no font but
// the program's own (dist/web/qt-without-fonts.patch).

#include "faces.h"

#include <QApplication>

namespace form {

// What no control table covers is written in the built-in sans too, at the
// size of the system's font.
void setApplicationFont() {
    QApplication::setFont(font({u"MS Sans Serif", QApplication::font().pointSizeF()}));
}

} // namespace form
