#pragma once

// The compiled-in pictures: a window's backdrop and its own pointer.

#include <QByteArrayView>
#include <QStringView>

class QCursor;
class QPixmap;
class QWidget;

namespace form {

// What begins a picture's pixels as tesk_derive lays them out at build time.
inline constexpr QByteArrayView derivedPixelsMark("tesk rgb");

// A compiled-in picture and, where it has one, the same picture drawn at
// twice the resolution (Qt's "@2x" naming). A picture compiled in as
// tesk_derive lays out its pixels is read in place, without decoding; any
// other is decoded.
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
