// Placement in the browser: Qt for WebAssembly puts each window, with a
// frame of its own, in the page's area that serves as the screen.

#include "placement_platform.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

// Tells the frame of a window each time it is shown: Qt measures it in the
// page, where a window not yet shown has none.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *watched, std::function<void(const QMargins &)> onChange)
        : QObject(watched)
        , changed(std::move(onChange)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (const QWindow *window = static_cast<QWidget *>(watched)->windowHandle())
                changed(window->frameMargins());
        return false;
    }

private:
    std::function<void(const QMargins &)> changed;
};

} // namespace

// Nothing is told before a window is shown: room is kept for a frame, and
// the window is placed once more by its real one (watchFrame).
core::WindowManager askWindowManager(const QScreen *) {
    return {.present = true, .frame = {}, .placesWindows = false};
}

void watchFrame(QWidget *window, std::function<void(const QMargins &)> changed) {
    new FrameWatch(window, std::move(changed));
}

} // namespace app
