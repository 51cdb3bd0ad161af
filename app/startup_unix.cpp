// Start-up on Linux desktops: X11, and Wayland where there is no X server.

#include "startup_platform.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace app {

namespace {

const char *noDisplayLine = nullptr;
QtMessageHandler previousHandler = nullptr;
bool holding = false;
int heldBack = -1;      // the memory standard error goes to meanwhile
int standardError = -1; // where it went before

void holdBackStandardError() {
    std::fflush(stderr);
    heldBack = memfd_create("tesk-start-up", MFD_CLOEXEC);
    standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (heldBack >= 0 && standardError >= 0 && dup2(heldBack, STDERR_FILENO) >= 0)
        return;
    // Nothing is held back: the messages go out as they come.
    for (int descriptor : {heldBack, standardError})
        if (descriptor >= 0)
            close(descriptor);
    heldBack = standardError = -1;
}

// Turns standard error back to where it went, first writing there what was
// held back if `passOn`.
void restoreStandardError(bool passOn) {
    if (heldBack < 0)
        return;
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    char buffer[4096];
    ssize_t size = 0;
    for (off_t at = 0; passOn && (size = pread(heldBack, buffer, sizeof buffer, at)) > 0;
         at += size)
        std::fwrite(buffer, 1, static_cast<size_t>(size), stderr);
    close(heldBack);
    heldBack = standardError = -1;
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg) {
        // A platform plugin that opened names itself: this fatal message is
        // another fault, which goes out as Qt reports it.
        const bool noPlatform = QGuiApplication::platformName().isEmpty();
        restoreStandardError(!noPlatform);
        if (noPlatform) {
            std::fprintf(stderr, "%s\n", noDisplayLine);
            // No exit handler runs: nothing of the half-built application
            // is torn down.
            std::_Exit(EXIT_FAILURE);
        }
    }
    previousHandler(type, context, message);
}

// Qt 6 (6.4 in Debian 12, and 6.10 still) ends a program that can open no
// platform plugin with qFatal(), so with an abort and a core dump, after
// each plugin's messages and advice to reinstall the program
// (init_platform() in qguiapplication.cpp). While a NoDisplayExit lives,
// that fatal message instead ends the process with exit status 1 and
// `line` as the one line on standard error. Whatever is written to standard
// error meanwhile, Qt's messages and libwayland's, which bypass Qt, is held
// back, and passed on as written once the window system is open.
class NoDisplayExit {
public:
    explicit NoDisplayExit(const char *line);
    ~NoDisplayExit() { release(); }
    NoDisplayExit(const NoDisplayExit &) = delete;
    NoDisplayExit &operator=(const NoDisplayExit &) = delete;

    // Passes on what was held back; a fatal message aborts again.
    void release();
};

NoDisplayExit::NoDisplayExit(const char *line) {
    noDisplayLine = line;
    holding = true;
    holdBackStandardError();
    previousHandler = qInstallMessageHandler(onMessage);
}

void NoDisplayExit::release() {
    if (!holding)
        return;
    holding = false;
    qInstallMessageHandler(previousHandler);
    restoreStandardError(true);
}

std::optional<NoDisplayExit> noDisplay;

} // namespace

void beforeOpeningWindowSystem() {
    // On a Wayland desktop the window opens through XWayland when an X
    // server is there, since Wayland lets no program centre its window; Qt
    // goes on to Wayland when there is none. A platform the user chose
    // stays.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    noDisplay.emplace(
        platformChosen
            ? "tesk: cannot open a display on the platform that QT_QPA_PLATFORM names"
            : "tesk: cannot open a display: DISPLAY and WAYLAND_DISPLAY name no running desktop");
}

void windowSystemOpened() {
    noDisplay.reset();
}

// A desktop names a window by its own title.
void mainWindowShown(QWidget *) {}

} // namespace app
