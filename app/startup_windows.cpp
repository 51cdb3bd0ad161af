// Start-up on Windows.

#include "startup_platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <windows.h>

namespace app {

void beforeOpeningWindowSystem() {
    // Started from a folder of downloads, the program takes Windows' own
    // DLLs from the system folder only: a DLL of the same name put beside
    // it is never loaded. Those of its imports that Windows does not always
    // take from there (dwmapi, uxtheme, ...) the link has loaded on first
    // use, by then under this rule.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);

    // Texts drawn by Qt's own FreeType, as on Linux, rather than through
    // DirectWrite: Qt blends DirectWrite's glyphs gamma-corrected, which
    // leaves small dark text on a light ground thin and grey (and light
    // text on dark bold), and what DirectWrite draws differs between
    // Windows versions and Wine. Left alone where a platform is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

// Qt opens the Windows desktop whatever the session: there is no display
// to miss.
void windowSystemOpened() {}

// A desktop names a window by its own title.
void mainWindowShown(QWidget *) {}

} // namespace app
