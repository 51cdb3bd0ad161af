// Starts a program under X and measures the time from exec to its first
// top-level window being mapped and to that window being first painted
// whole (XDamage covering it), its resident memory at both moments, and
// optionally (--about X Y) the time from a click to the next window of the
// program being mapped. X is measured from the window's left edge and Y up
// from its bottom edge, so that the height of the menu bar above the client
// area does not matter. Works with or without a window manager, which maps
// a window inside its own frame.
//
//   startup_probe [--about X Y] PROGRAM [ARG...]
//   prints "mapped_ms rss_kib painted_ms rss_kib [about_ms]"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// A window may be gone by the time it is asked about.
int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

// Every top-level window created after the start, watched on its own: under
// a window manager it is mapped once reparented into a frame, out of the
// root's sight.
class Watch {
public:
    Watch(Display *connection, pid_t program)
        : display(connection)
        , pid(program) {
        int error = 0;
        XDamageQueryExtension(display, &damageEvent, &error);
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }

    // The first window of the program other than `except` that is mapped,
    // or 0 after 30 s.
    Window mapped(Window except = 0) {
        Window found = 0;
        waitUntil([&] {
            for (auto &[window, state] : windows)
                if (window != except && state.mapped && isProgram(window, state))
                    found = window;
            return found != 0;
        });
        return found;
    }

    // Whether `window` has been painted whole within 30 s.
    bool painted(Window window) {
        return waitUntil([&] { return windows[window].whole; });
    }

private:
    struct State {
        bool mapped = false;
        bool whole = false;
        int pid = 0; // 0: not known yet
        XserverRegion damaged = 0;
    };

    bool isProgram(Window window, State &state) {
        if (state.pid == 0) {
            static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char *data = nullptr;
            if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &items, &after, &data) == Success &&
                data && items == 1)
                state.pid = int(*reinterpret_cast<unsigned long *>(data));
            if (data)
                XFree(data);
        }
        return state.pid == pid;
    }

    void watch(Window window, bool overrideRedirect) {
        if (overrideRedirect || windows.count(window))
            return;
        XSelectInput(display, window, StructureNotifyMask);
        State &state = windows[window];
        state.damaged = XFixesCreateRegion(display, nullptr, 0);
        XDamageCreate(display, window, XDamageReportRawRectangles);
        // It may have been mapped before it was watched.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes))
            state.mapped = attributes.map_state != IsUnmapped;
    }

    // Adds a damaged rectangle; the window is whole once the damage covers it.
    void damage(Window window, const XRectangle &area) {
        const auto found = windows.find(window);
        if (found == windows.end() || found->second.whole)
            return;
        State &state = found->second;
        XRectangle copy = area;
        const XserverRegion part = XFixesCreateRegion(display, &copy, 1);
        XFixesUnionRegion(display, state.damaged, state.damaged, part);
        XFixesDestroyRegion(display, part);
        // The part of the window on the screen: a window larger than the
        // screen is painted only where it can be seen.
        Window root, child;
        int x, y;
        unsigned width, height, border, depth;
        if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) ||
            !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
            return;
        const int left = std::max(0, -x), top = std::max(0, -y);
        const int right = std::min(int(width), DisplayWidth(display, DefaultScreen(display)) - x);
        const int bottom =
            std::min(int(height), DisplayHeight(display, DefaultScreen(display)) - y);
        if (right <= left || bottom <= top)
            return;
        XRectangle all{short(left), short(top), static_cast<unsigned short>(right - left),
                       static_cast<unsigned short>(bottom - top)};
        const XserverRegion missing = XFixesCreateRegion(display, &all, 1);
        XFixesSubtractRegion(display, missing, missing, state.damaged);
        int count = 0;
        XRectangle bounds;
        XFree(XFixesFetchRegionAndBounds(display, missing, &count, &bounds));
        XFixesDestroyRegion(display, missing);
        state.whole = count == 0;
    }

    void handle(const XEvent &event) {
        if (event.type == CreateNotify) {
            watch(event.xcreatewindow.window, event.xcreatewindow.override_redirect);
        } else if (event.type == MapNotify) {
            if (const auto found = windows.find(event.xmap.window); found != windows.end())
                found->second.mapped = true;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
            damage(notify.drawable, notify.area);
        }
    }

    bool waitUntil(const std::function<bool()> &done) {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < deadline) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                handle(event);
            }
            if (done())
                return true;
            usleep(100);
        }
        return false;
    }

    Display *display;
    pid_t pid;
    int damageEvent = 0;
    std::map<Window, State> windows;
};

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

    // The child waits for the watch to be set up before it becomes the
    // program, so that no window of its escapes it.
    int ready[2];
    if (pipe(ready) != 0)
        return 1;
    const pid_t pid = fork();
    if (pid == 0) {
        char go;
        close(ready[1]);
        if (read(ready[0], &go, 1) == 1)
            execv(argv[first], argv + first);
        _exit(127);
    }
    close(ready[0]);
    Watch watch(display, pid);
    const auto start = Clock::now();
    if (write(ready[1], "g", 1) != 1)
        return 1;
    close(ready[1]);

    const Window main = watch.mapped();
    const double mappedMs = millisecondsSince(start);
    const long mappedRss = residentKiB(pid);
    const bool whole = main && watch.painted(main);
    const double paintedMs = millisecondsSince(start);
    const long paintedRss = residentKiB(pid);
    int status = main && whole ? 0 : 1;
    std::printf("%.1f %ld %.1f %ld", mappedMs, mappedRss, paintedMs, paintedRss);

    if (status == 0 && aboutX >= 0) {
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
        const Window about = watch.mapped(main);
        std::printf(" %.1f", millisecondsSince(click));
        status = about ? 0 : 1;
    }
    std::printf("\n");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
