#pragma once

// Fonts in Qt's terms, and the faces built into the program that stand in
// for those the layout was drawn for: "MS Sans Serif" and "Comic Sans MS".

#include <QFont>
#include <QStringView>

namespace form {

// A control's font, by the face the layout was drawn for; the face built
// into the program stands in for it through Qt's font substitution. The first call
// of font() registers those faces with Qt.
struct FontDesc {
    QStringView face;
    double points = 0;
    int weight = 400;
    bool italic = false;
};

// The font of a control whose table row gives none: the classic desktop's
// default, which the layout was drawn for. The desktop's own font (often 10
// or 11 points) would clip the bottom buttons' captions.
inline constexpr FontDesc classicDefault{u"MS Sans Serif", 8};

// The font at `scale` times its size. Throws form::Error when a built-in
// face cannot be registered.
QFont font(const FontDesc &desc, qreal scale = 1);

// Sets the font of what no control table covers (the menu bar, the error
// box) as the window system needs it, once that is open: faces_unix.cpp
// (Linux desktops) and faces_builtin.cpp (Windows, the browser) each
// provide it, CMake builds one.
void setApplicationFont();

} // namespace form
