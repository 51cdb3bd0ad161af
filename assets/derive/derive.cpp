// Derives at build time the forms in which the program takes its pictures
// at start-up, so that nothing is decoded or converted before the first
// frame:
//
//   tesk_derive pixels PICTURE OUTPUT
//       the picture's pixels: form::derivedPixelsMark; width, height and
//       bytes per row (32-bit words); then its rows in 24-bit RGB, as QImage
//       lays them out
//   tesk_derive icon ICON OUTPUT
//       every size of a window icon as Qt hands it to the window system
//       (_NET_WM_ICON): width, height, then 32-bit ARGB, size after size
//
// The words are in the machine's own byte order: the output is built for
// the machine that builds it.

#include "form/icon.h"
#include "form/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <initializer_list>

namespace {

bool write(QFile &file, const void *data, qsizetype size) {
    return file.write(static_cast<const char *>(data), size) == size;
}

bool writeWords(QFile &file, std::initializer_list<quint32> words) {
    for (quint32 word : words)
        if (!write(file, &word, sizeof word))
            return false;
    return true;
}

bool pixels(const QString &picture, QFile &output) {
    QImageReader reader(picture);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return false;
    return write(output, form::derivedPixelsMark.data(), form::derivedPixelsMark.size()) &&
           writeWords(output, {quint32(image.width()), quint32(image.height()),
                               quint32(image.bytesPerLine())}) &&
           write(output, image.constBits(), image.sizeInBytes());
}

// Each size as Qt's xcb backend converts it for _NET_WM_ICON, from the icon
// engine the program itself uses.
bool icon(const QString &file, QFile &output) {
    const QIcon icon = form::icon(file);
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.size() != size)
            return false;
        if (!writeWords(output, {quint32(image.width()), quint32(image.height())}))
            return false;
        for (int row = 0; row < image.height(); ++row)
            if (!write(output, image.constScanLine(row), image.width() * 4))
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 || (arguments[1] != u"pixels" && arguments[1] != u"icon")) {
        std::fprintf(stderr, "usage: tesk_derive pixels|icon INPUT OUTPUT\n");
        return 2;
    }
    QFile output(arguments[3]);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const bool done =
        arguments[1] == u"pixels" ? pixels(arguments[2], output) : icon(arguments[2], output);
    if (!done) {
        std::fprintf(stderr, "tesk_derive: cannot derive %s\n", argv[2]);
        output.remove();
        return 1;
    }
    return 0;
}
