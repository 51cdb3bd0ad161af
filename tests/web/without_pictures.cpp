// The program, its pictures taken away before it starts, as a toolkit that
// cannot read them would see it: opening the main window fails.

#include "app/startup.h"

#include <QtGlobal>

int main(int, char **argv) {
    Q_CLEANUP_RESOURCE(main_window_pictures_1x);
    return app::run(argv[0]);
}
