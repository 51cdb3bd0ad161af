#pragma once

// Font descriptions in Qt's terms, and the faces built into the program
// that stand in for the described ones.

#include <QFont>
#include <QStringView>

namespace form {

// Face names stay as the descriptions give them; faces built into the
// program stand in for them through Qt's font substitution. The first call
// of font() registers those faces with Qt.
struct FontDesc {
    QStringView face;
    double points = 0;
    int weight = 400;
    bool italic = false;
};

// The font of a control whose description gives none: the classic desktop's
// default, which the layout was drawn for. The desktop's own font (often 10
// or 11 points) would clip the bottom buttons' captions.
inline constexpr FontDesc classicDefault{u"MS Sans Serif", 8};

// The font at `scale` times its size. Throws form::Error when a built-in
// face cannot be registered.
QFont font(const FontDesc &desc, qreal scale = 1);

// Sets the font of what no description covers (the menu bar, the error
// box) as the window system needs it, once that is open: faces_unix.cpp
// and faces_windows.cpp each provide it, CMake builds one.
void setApplicationFont();

} // namespace form
