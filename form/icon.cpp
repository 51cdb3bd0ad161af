#include "icon.h"

#include "compiled_in.h"
#include "error.h"

#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace form {

namespace {

// The sizes of an icon file, each decoded only once it is asked for: Qt's
// own engine decodes every image of an icon file at once, though a window
// manager takes a few sizes and a launcher one. The sizes that tesk_derive
// made at build time, as the window system takes them, are handed over in
// place and in the format Qt converts them to, with nothing to decode or
// convert.
class IconFileEngine : public QIconEngine {
public:
    IconFileEngine(const QString &file, const QString &derivedFile)
        : path(file) {
        QByteArrayView bytes = compiledIn(derivedFile);
        while (const auto size = words<2>(bytes)) {
            const QSize image{int((*size)[0]), int((*size)[1])};
            const qsizetype length = qsizetype(image.width()) * image.height() * 4;
            if (image.isEmpty() || bytes.size() < length || quintptr(bytes.data()) % 4 != 0)
                break;
            derived.append({image, reinterpret_cast<const uchar *>(bytes.data())});
            sizes.append(image);
            bytes = bytes.sliced(length);
        }
        if (!bytes.isEmpty()) { // none, or not all of them as they should be
            derived.clear();
            sizes.clear();
        }
        if (sizes.isEmpty()) {
            QImageReader reader(path);
            for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
                sizes.append(reader.size());
        }
    }

    QList<QSize> availableSizes(QIcon::Mode = QIcon::Normal, QIcon::State = QIcon::Off) override {
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        return sizes.isEmpty() ? QSize() : size;
    }

    // A derived size as it is; otherwise the smallest image at least as
    // large as asked for (else the largest), scaled smoothly to the size
    // where it differs.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        if (sizes.isEmpty())
            return {};
        for (const Derived &image : derived)
            if (image.size == size)
                return QPixmap::fromImage(
                    QImage(image.pixels, size.width(), size.height(), QImage::Format_ARGB32),
                    Qt::NoFormatConversion);
        qsizetype best = -1;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            if (sizes[i].width() >= size.width() &&
                (best < 0 || sizes[i].width() < sizes[best].width()))
                best = i;
        if (best < 0)
            best = std::ranges::max_element(sizes, {}, &QSize::width) - sizes.begin();
        // Not kept: the window system takes each size once.
        QImageReader reader(path);
        reader.jumpToImage(int(best));
        const QPixmap image = QPixmap::fromImage(reader.read());
        return image.size() == size
                   ? image
                   : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    QIconEngine *clone() const override { return new IconFileEngine(*this); }

private:
    struct Derived {
        QSize size;
        const uchar *pixels;
    };

    QString path;
    QList<QSize> sizes;
    QList<Derived> derived;
};

} // namespace

QIcon icon(QStringView resource, QStringView derived) {
    auto *engine = new IconFileEngine(resource.toString(), derived.toString());
    if (engine->availableSizes().isEmpty()) {
        delete engine;
        throw Error{invalidPicture, u"Invalid icon %1"_s.arg(resource)};
    }
    return QIcon(engine);
}

} // namespace form
