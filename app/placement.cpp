#include "placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#ifdef TESK_HAVE_XCB
#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace app {

namespace {

#ifdef TESK_HAVE_XCB

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of a CARDINAL or ATOM property.
std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, window, name, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *items = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// Asks the window manager how large a frame it will put around the
// (created, not yet mapped) window: _NET_REQUEST_FRAME_EXTENTS, answered by
// setting _NET_FRAME_EXTENTS on the window. Qt learns the frame only once the
// window is mapped, too late to place it without a visible jump. Physical
// pixels; none without a window manager that offers the request.
QMargins requestFrameExtents(QWidget *window) {
    // The offscreen platform offers the X11 interface too, without a server.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || !x11 || !x11->connection())
        return {};
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> offered = property(connection, root, supported, XCB_ATOM_ATOM);
    if (std::find(offered.begin(), offered.end(), request) == offered.end())
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // Qt's own thread reads the connection's events, so the answer is
    // looked for rather than waited on; a window manager answers within
    // milliseconds.
    const QDeadlineTimer deadline(1000);
    do {
        const std::vector<uint32_t> frame = property(connection, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4) // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return {};
}

#else

QMargins requestFrameExtents(QWidget *) {
    return {};
}

#endif

// Where a window of `length` starts in an area: centred where it fits,
// otherwise at the area's start.
int centredOrAtEdge(int areaStart, int areaLength, int length) {
    return length <= areaLength ? areaStart + (areaLength - length) / 2 : areaStart;
}

} // namespace

void placeCentred(QWidget *window) {
    const QScreen *screen = window->screen();
    const QRect area = screen->availableGeometry();
    const auto place = [&](QMargins frame) {
        const QSize outer = window->size().grownBy(frame);
        // Qt places the client area; with static gravity the window manager
        // keeps it there, its frame's left border and title bar outside.
        window->setGeometry(QRect(QPoint(centredOrAtEdge(area.x(), area.width(), outer.width()),
                                         centredOrAtEdge(area.y(), area.height(), outer.height())) +
                                      QPoint(frame.left(), frame.top()),
                                  window->size()));
    };
    // First by the client area alone, so that the native window is created
    // there: some window managers (XWayland's in Weston) take a window's
    // place from its creation and ignore later moves before it is mapped.
    place({});
    const QMargins physical = requestFrameExtents(window);
    if (physical.isNull())
        return;
    const qreal ratio = screen->devicePixelRatio();
    place(QMargins(qRound(physical.left() / ratio), qRound(physical.top() / ratio),
                   qRound(physical.right() / ratio), qRound(physical.bottom() / ratio)));
}

} // namespace app
