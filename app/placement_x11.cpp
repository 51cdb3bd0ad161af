// Placement on Linux desktops: what an X11 window manager tells of its
// frames and placement, asked over Qt's own connection to the X server.
// Wayland tells a program nothing of the compositor's frames and places.

#include "placement_platform.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace app {

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

enum Atom {
    Supported,
    SupportingWmCheck,
    WmName,
    Utf8String,
    RequestFrameExtents,
    FrameExtents,
    FullPlacement,
    AtomCount
};

constexpr const char *atomNames[AtomCount] = {
    "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_FULL_PLACEMENT",
};

struct Connection {
    xcb_connection_t *connection;
    xcb_window_t root;
    std::array<xcb_atom_t, AtomCount> atoms;
};

// All atoms in one round trip.
std::array<xcb_atom_t, AtomCount> internAtoms(xcb_connection_t *connection) {
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies;
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] =
            xcb_intern_atom(connection, false, uint16_t(std::strlen(atomNames[i])), atomNames[i]);
    std::array<xcb_atom_t, AtomCount> atoms;
    for (int i = 0; i < AtomCount; ++i) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

// A property's value: 32-bit items for CARDINAL, ATOM and WINDOW, bytes for
// strings.
ReplyPtr<xcb_get_property_reply_t> property(const Connection &x, xcb_window_t window,
                                            xcb_atom_t name, xcb_atom_t type) {
    return {xcb_get_property_reply(
                x.connection, xcb_get_property(x.connection, false, window, name, type, 0, 1024),
                nullptr),
            &std::free};
}

std::vector<uint32_t> items(const xcb_get_property_reply_t *reply) {
    if (!reply || reply->format != 32)
        return {};
    const auto *first = static_cast<const uint32_t *>(xcb_get_property_value(reply));
    return {first, first + xcb_get_property_value_length(reply) / 4};
}

std::optional<QMargins> frameExtents(const Connection &x, xcb_window_t window) {
    const std::vector<uint32_t> frame =
        items(property(x, window, x.atoms[FrameExtents], XCB_ATOM_CARDINAL).get());
    if (frame.size() != 4) // left, right, top, bottom
        return std::nullopt;
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
}

QByteArray windowManagerName(const Connection &x) {
    const std::vector<uint32_t> check =
        items(property(x, x.root, x.atoms[SupportingWmCheck], XCB_ATOM_WINDOW).get());
    if (check.empty())
        return {};
    const auto name = property(x, check.front(), x.atoms[WmName], x.atoms[Utf8String]);
    if (!name || name->format != 8)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(name.get())),
            xcb_get_property_value_length(name.get())};
}

// Fluxbox (1.3.5 to 1.3.7, its latest release) offers
// _NET_REQUEST_FRAME_EXTENTS but answers only a request that names the root
// window, and then sets its answer on the root window.
bool answersOnRootOnly(const QByteArray &windowManager) {
    return windowManager == "Fluxbox";
}

// Asks the window manager what frame it will put around a new top-level
// window: _NET_REQUEST_FRAME_EXTENTS, answered by setting
// _NET_FRAME_EXTENTS on the window named. Qt learns the frame only once a
// window is mapped, too late to size and place it without a visible jump;
// so the question is asked for a window of its own, unmapped and gone
// again, before the program's window is built.
std::optional<QMargins> requestFrameExtents(const Connection &x, bool onRoot) {
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data;
    xcb_window_t window = x.root;
    if (onRoot) {
        xcb_delete_property(x.connection, x.root, x.atoms[FrameExtents]); // no stale answer
    } else {
        window = xcb_generate_id(x.connection);
        xcb_create_window(x.connection, XCB_COPY_FROM_PARENT, window, x.root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = x.atoms[RequestFrameExtents];
    xcb_send_event(x.connection, false, x.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x.connection);
    // Qt's own thread reads the connection's events, so the answer is
    // looked for rather than waited on. A window manager answers within a
    // millisecond, the first time in a session within tens.
    const QDeadlineTimer deadline(100);
    std::optional<QMargins> frame;
    while (!(frame = frameExtents(x, window)) && !deadline.hasExpired())
        QThread::usleep(200);
    if (onRoot)
        xcb_delete_property(x.connection, x.root, x.atoms[FrameExtents]);
    else
        xcb_destroy_window(x.connection, window);
    xcb_flush(x.connection);
    return frame;
}

Connection connect(QNativeInterface::QX11Application *x11) {
    Connection x{x11->connection(),
                 xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root,
                 {}};
    x.atoms = internAtoms(x.connection);
    return x;
}

// Tells of each _NET_FRAME_EXTENTS the window manager sets on a window, as
// X tells its change, once the window is on screen (its first Expose): a
// window manager sets the frame while it takes the window in, and places
// it as it maps it (mutter 48 puts a window asked to move before then where
// it meant to). Qt reads each event first: the frame is handed over once
// Qt knows it too, on the next turn of the event loop.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget *watched, const Connection &connection,
               std::function<void(const QMargins &)> onChange)
        : QObject(watched)
        , window(watched)
        , x(connection)
        , changed(std::move(onChange)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const auto ours = xcb_window_t(window->winId());
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
            framed =
                framed || (property->window == ours && property->atom == x.atoms[FrameExtents]);
            break;
        }
        case XCB_EXPOSE:
            shown = shown || static_cast<const xcb_expose_event_t *>(message)->window == ours;
            break;
        default:
            return false;
        }
        if (framed && shown) {
            framed = false;
            QMetaObject::invokeMethod(this, &FrameWatch::tell, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void tell() {
        if (const auto frame = frameExtents(x, xcb_window_t(window->winId())))
            changed(core::logicalPixels(*frame, window->screen()->devicePixelRatio()));
    }

    QWidget *window;
    Connection x;
    std::function<void(const QMargins &)> changed;
    bool framed = false; // a frame set and not yet told of
    bool shown = false;
};

} // namespace

void watchFrame(QWidget *window, std::function<void(const QMargins &)> changed) {
    // (Qt 6.8's offscreen platform offers the X11 interface without a
    // connection.)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        new FrameWatch(window, connect(x11), std::move(changed));
}

core::WindowManager askWindowManager(const QScreen *screen) {
    // On Wayland there is no X11 connection, and nothing is told.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    const Connection x = connect(x11);
    const std::vector<uint32_t> offered =
        items(property(x, x.root, x.atoms[Supported], XCB_ATOM_ATOM).get());
    const auto offers = [&](Atom atom) {
        return std::find(offered.begin(), offered.end(), x.atoms[atom]) != offered.end();
    };
    core::WindowManager manager;
    manager.present = !offered.empty();
    manager.placesWindows = offers(FullPlacement);
    if (offers(RequestFrameExtents))
        if (const auto frame = requestFrameExtents(x, answersOnRootOnly(windowManagerName(x))))
            manager.frame = core::logicalPixels(*frame, screen->devicePixelRatio());
    return manager;
}

} // namespace app
