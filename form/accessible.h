#pragma once

// What screen readers learn of a window's controls, and what they are told
// when a command changes what the window shows.

#include <QStringView>

#include <span>

class QString;
class QWidget;

namespace form {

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

// Tells screen readers at once `text`, what `control` now stands for, also
// when it stood for that already; an empty text is said by no reader. Where
// readers read it back from the control's accessible description ("where am
// I"), it is kept there until the next announcement. Changes neither the
// focus nor anything shown. Each window system's file provides it:
// announce_atspi.cpp on Linux desktops, announce_uia.cpp on Windows,
// announce_wasm.cpp in the browser.
void announce(QWidget *control, const QString &text);

// Makes labels, editable choosers and plain top-level windows known to
// screen readers as they are; build() calls it.
void installAccessibility();

} // namespace form
