#pragma once

// What the form layer takes from the window system it is built for. Each
// system's file provides all of it: window_system_linux.cpp for X11 and
// Wayland, window_system_windows.cpp for Windows; CMake builds one.

class QString;
class QWidget;

namespace form {

// Makes the screen readers listening say `text`, the accessible
// description that was just given to `control` through Qt; `unchanged`
// when the control had that text already, which is news too. An empty text
// is said by no reader.
void tellScreenReaders(QWidget *control, const QString &text, bool unchanged);

// Whether the window system takes a pointer's hot spot in the picture's
// own pixels, rather than in Qt's logical pixels as QCursor documents.
bool hotSpotInPicturePixels();

} // namespace form
