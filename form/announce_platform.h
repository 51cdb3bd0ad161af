#pragma once

// What announce() takes from the window system it is built for. Each side
// provides tellScreenReaders(): announce_atspi.cpp where screen readers
// listen over AT-SPI (Linux desktops), announce_uia.cpp where they listen
// over UI Automation (Windows); CMake builds one.

class QString;
class QWidget;

namespace form {

// Makes the screen readers listening say `text`, the accessible
// description that was just given to `control` through Qt; `unchanged`
// when the control had that text already, which is news too. An empty text
// is said by no reader.
void tellScreenReaders(QWidget *control, const QString &text, bool unchanged);

} // namespace form
