#pragma once

#include <QPointer>

class frmabout;

namespace app {

// The About window's object. It lives from the first About command to the
// end of the process; its window is built when shown and destroyed when the
// user closes it, so every showing starts from the window's table.
class AboutObject {
public:
    // Builds the window if it is not built, then brings it to the front.
    void show();
    frmabout *window() const;

private:
    QPointer<frmabout> shown;
};

// The one About instance of the process: null until the first About command.
AboutObject *aboutInstance();
AboutObject &createAboutInstance();

} // namespace app
