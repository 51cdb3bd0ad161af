#pragma once

// Turns the terms the window descriptions are written in (twips, colour
// values, font descriptions) into Qt's, and builds windows from them.

#include <QFont>
#include <QRect>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

class QColor;
class QCursor;
class QIcon;
class QMenuBar;
class QPixmap;
class QWidget;

namespace form {

// Positions and sizes are in twips, 1/1440 inch: 15 to a pixel at 96 dpi.
// Qt's logical pixels carry the scaling to HiDPI screens. A window that
// does not fit on its screen is built at a smaller scale, every position,
// size, font and picture alike.
inline constexpr int twipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A rectangle's edges are rounded, not its width, so that controls that
// touch at scale 1 still touch at any other.
QRect pixels(const Twips &twips, qreal scale = 1);
// The size of an area at the top-left corner, rounded down: it never
// grows beyond the room it was scaled for.
QSize pixels(int widthTwips, int heightTwips, qreal scale = 1);

// The scale at which a client area of `widthTwips` x `heightTwips` with
// `fixed` pixels that do not scale (a menu bar) fits into `room`: 1 where it
// fits or where `room` is empty (no limit), otherwise the largest that fits.
qreal fitScale(int widthTwips, int heightTwips, QSize fixed, QSize room);

// A colour value: 0x00BBGGRR when the top bit is clear, otherwise the
// system colour numbered by the low byte, as the classic desktop scheme
// has it, whatever the desktop's own scheme is.
using ColourValue = std::uint32_t;

QColor colour(ColourValue value);

// Fills `window` with a background colour value, where no picture or
// control covers it.
void setBackground(QWidget *window, ColourValue value);

// Face names stay as the descriptions give them; faces built into the
// program stand in for them through Qt's font substitution. The first call
// registers those faces with Qt.
struct FontDesc {
    QStringView face;
    double points = 0;
    int weight = 400;
    bool italic = false;
};

QFont font(const FontDesc &desc, qreal scale = 1);

enum class Kind { Label, Button, ComboBox, TextBox, Menu, MenuItem };

// One control of a window. A control without a font takes the classic
// desktop default, "MS Sans Serif" 8 points; a label without colours shows
// button text on button face; other controls without colours keep the
// desktop's.
// Menu items belong to the menu above them; menus have no geometry.
struct Control {
    Kind kind;
    QStringView name;
    int index = -1; // member of a control array, or -1
    QStringView caption;
    Twips geometry;
    std::optional<FontDesc> font;
    std::optional<ColourValue> back;
    std::optional<ColourValue> fore;
    int tabIndex = 0;
};

// A window's client area, in twips.
struct ClientArea {
    int width = 0;
    int height = 0;
};

// Builds a window: the menus into `menuBar`, then the other controls onto
// `client`, at the one scale at which the client area and the menu bar fit
// into `room` (see fitScale); sizes the window to them, sets the tab order
// by tab index and puts the focus on the first control that takes it.
// Returns the scale. Throws form::Error for a menu row without a menu bar,
// or an item before any menu.
qreal build(QWidget *client, QMenuBar *menuBar, ClientArea area, std::span<const Control> controls,
            QSize room = {});

// What a screen reader learns of a control besides its own text: the
// caption that labels it (a labelled-by relation; a control other than a
// label also takes the caption's text as its name, while a label keeps its
// own text, the only place a reader finds the value shown), and a
// description, the text of another label (a unit) or words of its own
// where no caption shows on screen.
struct Accessible {
    QStringView control;
    int index = -1;
    QStringView labelledBy = {};
    int labelIndex = -1;
    QStringView describedBy = {};
    int describedIndex = -1;
    QStringView description = {};
};

// Applies a window's table of what its controls are to a reader. Throws
// form::Error for a row that names no control of the window.
void describe(const QWidget *window, std::span<const Accessible> table);

// Gives `control` the accessible description `text` and tells screen
// readers at once, also when the control had that text already: a reader
// says a new description of the control with the focus (an empty one, none).
// Changes neither the focus nor anything shown.
void announce(QWidget *control, const QString &text);

// Makes labels, editable choosers and plain top-level windows known to
// screen readers as they are; build() calls it.
void installAccessibility();

// Finds a built control by its name and, for array members, its index.
QObject *find(const QWidget *window, QStringView name, int index = -1);

template <typename T> T *find(const QWidget *window, QStringView name, int index = -1) {
    return qobject_cast<T *>(find(window, name, index));
}

// A compiled-in picture and, where it has one, the same picture drawn at
// twice the resolution (Qt's "@2x" naming). A picture whose name ends in
// ".pixels" is the form tesk_derive makes at build time, read in place
// without decoding.
struct Picture {
    QStringView normal;
    QStringView doubled = {};
};

// The picture for a screen of device pixel ratio `ratio`, at its natural
// logical size times `scale`: drawn from the doubled picture where that
// takes more than the normal one's pixels, otherwise from the normal one,
// smoothly scaled where the variant's own pixels do not match. Only that
// variant is decoded, once per process, ratio and scale. Throws form::Error
// when it cannot be decoded.
QPixmap picture(const Picture &picture, qreal ratio = 1, qreal scale = 1);

// The picture at its natural size times `scale` at the top-left of
// `client`, under every control, for the screen `client` is on.
void addBackdrop(QWidget *client, const Picture &picture, qreal scale = 1);

// A window's own pointer picture for a screen of device pixel ratio
// `ratio`, with its hot spot at the picture's centre.
QCursor pointer(const Picture &picture, qreal ratio);

// A window icon with every size that the compiled-in icon file holds.
// `derived`, the sizes tesk_derive made of it at build time, are handed to
// the window system as they are. Throws form::Error when the icon holds
// none that Qt can decode.
QIcon icon(QStringView resource, QStringView derived = {});

} // namespace form
