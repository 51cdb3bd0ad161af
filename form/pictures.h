#pragma once

// The compiled-in pictures: a window's backdrop and its own pointer.

#include <QStringView>

class QCursor;
class QPixmap;
class QWidget;

namespace form {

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

} // namespace form
