// Starts a program under X and measures the time from exec to its first
// top-level window being mapped, its resident memory then, and optionally
// (--about X Y) the time from a click to the next window of the program
// being mapped. X is measured from the window's left edge and Y up from its
// bottom edge, so that the height of the menu bar above the client area does
// not matter. Works with or without a window manager, which maps a window
// inside its own frame.
//
//   startup_probe [--about X Y] PROGRAM [ARG...]   prints "start_ms rss_kib [about_ms]"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long windowPid(Display *display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data && items == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// A window may be gone by the time it is asked about.
int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

// Waits (at most 30 s) for a window of `pid` other than `except` to map.
// Every new top-level window is watched on its own, since under a window
// manager it is mapped once reparented into a frame, out of the root's sight.
Window waitForMap(Display *display, pid_t pid, Window except) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                const Window window = event.xcreatewindow.window;
                XSelectInput(display, window, StructureNotifyMask);
                // It may have been mapped before it was watched.
                XWindowAttributes attributes;
                if (window != except && XGetWindowAttributes(display, window, &attributes) &&
                    attributes.map_state != IsUnmapped && !attributes.override_redirect &&
                    windowPid(display, window) == pid)
                    return window;
            } else if (event.type == MapNotify && !event.xmap.override_redirect &&
                       event.xmap.window != except && windowPid(display, event.xmap.window) == pid)
                return event.xmap.window;
        }
        usleep(200);
    }
    return 0;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    int first = 1;
    int aboutX = -1, aboutY = -1;
    if (argc > 4 && std::strcmp(argv[1], "--about") == 0) {
        aboutX = std::atoi(argv[2]);
        aboutY = std::atoi(argv[3]);
        first = 4;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--about X Y] PROGRAM [ARG...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[first], argv + first);
        _exit(127);
    }
    const Window main = waitForMap(display, pid, 0);
    const double startMs = millisecondsSince(start);
    const long rss = residentKiB(pid);
    int status = main ? 0 : 1;
    std::printf("%.1f %ld", startMs, rss);

    if (main && aboutX >= 0) {
        Window root, child;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display, main, &root, &x, &y, &width, &height, &border, &depth);
        XTranslateCoordinates(display, main, root, aboutX, int(height) - aboutY, &x, &y, &child);
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XSync(display, False);
        const auto click = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const Window about = waitForMap(display, pid, main);
        std::printf(" %.1f", millisecondsSince(click));
        status = about ? 0 : 1;
    }
    std::printf("\n");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
