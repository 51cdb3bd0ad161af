// Prints where the windows' controls lie, as the program builds them, so
// that the scripts driving the real executable find them without carrying
// coordinates of their own. Logical pixels, one line each:
//   WINDOW client WIDTH HEIGHT                 the client area
//   WINDOW NAME INDEX LEFT TOP WIDTH HEIGHT     a control within it
// and which value label shows which cell of an element's row, in cell order:
//   Frmtesk cells LABEL...

#include "about_window/frmabout.h"
#include "main_window/frmtesk.h"

#include <QApplication>

#include <cstdio>

namespace {

void print(QWidget *window, const QWidget *client) {
    const QByteArray name = window->objectName().toUtf8();
    std::printf("%s client %d %d\n", name.constData(), client->width(), client->height());
    for (const QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QVariant index = control->property("index");
        const QRect r = control->geometry();
        std::printf("%s %s %d %d %d %d %d\n", name.constData(),
                    control->objectName().toUtf8().constData(),
                    index.isValid() ? index.toInt() : -1, r.x(), r.y(), r.width(), r.height());
    }
}

} // namespace

int main(int argc, char **argv) {
    // The layout in logical pixels does not depend on the display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Frmtesk main;
    frmabout about;
    main.show(); // lays out the menu bar and the client area
    about.show();
    print(&main, main.centralWidget());
    std::printf("Frmtesk cells");
    for (QStringView label : valueLabels)
        std::printf(" %s", label.toUtf8().constData());
    std::printf("\n");
    print(&about, &about);
    return 0;
}
