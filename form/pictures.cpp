#include "pictures.h"

#include "compiled_in.h"
#include "error.h"
#include "pointer_platform.h"

#include <QCursor>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>

#include <utility>

using namespace Qt::StringLiterals;

namespace form {

namespace {

// Pixels as tesk_derive lays them out at build time, painted from where
// they lie in the executable: nothing is decoded. (Qt reads an image's rows
// as 32-bit words: data that is not so aligned is copied.) Null for a
// compiled-in file of another kind.
QImage derivedPixels(const QString &path) {
    QByteArrayView bytes = compiledIn(path);
    if (!bytes.startsWith(derivedPixelsMark))
        return {};
    bytes = bytes.sliced(derivedPixelsMark.size());
    const auto header = words<3>(bytes); // width, height, bytes per row
    if (!header || bytes.size() != qsizetype((*header)[1]) * qsizetype((*header)[2]))
        return {};
    const QImage image(reinterpret_cast<const uchar *>(bytes.data()), int((*header)[0]),
                       int((*header)[1]), qsizetype((*header)[2]), QImage::Format_RGB888);
    return quintptr(bytes.data()) % 4 == 0 ? image : image.copy();
}

struct Decoded {
    QImage image;
    bool inPlace; // the pixels where they lie in the executable
};

// The pictures derived at build time are read in place; the others, decoded.
Decoded decode(const QString &path) {
    if (QImage image = derivedPixels(path); !image.isNull())
        return {image, true};
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw Error{invalidPicture, u"Invalid picture %1: %2"_s.arg(path, reader.errorString())};
    return {image, false};
}

} // namespace

QPixmap picture(const Picture &picture, qreal ratio, qreal scale) {
    const qreal device = ratio * scale; // device pixels per pixel of the normal picture
    const bool doubled = device > 1 && !picture.doubled.isEmpty();
    const QString path = (doubled ? picture.doubled : picture.normal).toString();
    const QString key = u"%1@%2x%3"_s.arg(path).arg(ratio).arg(scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    auto [image, inPlace] = decode(path);
    const QSizeF natural = doubled ? QSizeF(image.size()) / 2 : QSizeF(image.size());
    const QSize wanted = (natural * device).toSize();
    // Where the variant's own pixels do not match the screen's, the sharper
    // picture smoothly to them, rather than a blurred one by the painter.
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    // Derived pixels stay where they lie, in their own format.
    pixmap = QPixmap::fromImage(std::move(image), inPlace ? Qt::NoFormatConversion : Qt::AutoColor);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void addBackdrop(QWidget *client, const Picture &resource, qreal scale) {
    const QPixmap pixmap = picture(resource, client->screen()->devicePixelRatio(), scale);
    auto *backdrop = new QLabel(client);
    backdrop->setObjectName(u"backdrop"_s);
    backdrop->setPixmap(pixmap);
    backdrop->setGeometry(QRect(QPoint(0, 0), pixmap.deviceIndependentSize().toSize()));
    backdrop->lower();
}

QCursor pointer(const Picture &resource, qreal ratio) {
    const QPixmap pixmap = picture(resource, pointerRatio(ratio));
    const QSizeF size =
        hotSpotInDevicePixels() ? QSizeF(pixmap.size()) : pixmap.deviceIndependentSize();
    return QCursor(pixmap, int(size.width() / 2), int(size.height() / 2));
}

} // namespace form
