// Draws the program's pictures and writes them in the formats the windows
// expect: two baseline JPEGs and two palette icons with transparency masks.
// Qt writes only 32-bit icons, so the icon format is written here.
//
//   tesk_make_assets <folder>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// ---- icon file format -------------------------------------------------------

void put16(QByteArray &out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// One image of an icon file: its size, colour depth and the bytes the
// directory entry points at (a DIB with its AND mask, or a PNG).
struct IconImage {
    int size;
    int colours; // 0 for true colour
    int bits;
    QByteArray data;
};

// The 1-bit AND mask rows, bottom-up: set where the picture is transparent.
QByteArray andMask(const QImage &alpha) {
    const int size = alpha.width();
    const int stride = ((size + 31) / 32) * 4;
    QByteArray out;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        for (int x = 0; x < size; ++x)
            if (qAlpha(alpha.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray dibHeader(int size, int bits, int imageBytes, int colours) {
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(size));
    put32(out, quint32(size * 2)); // colour bits and mask together
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0); // uncompressed
    put32(out, quint32(imageBytes));
    put32(out, 0);
    put32(out, 0);
    put32(out, quint32(colours));
    put32(out, 0);
    return out;
}

// A square image at 4 or 8 bits per pixel with its palette and AND mask.
IconImage paletteImage(const QImage &indexed, const QImage &alpha, int bits) {
    const int size = indexed.width();
    const int colours = 1 << bits;
    const int xorStride = ((size * bits + 31) / 32) * 4;
    const int andStride = ((size + 31) / 32) * 4;

    QByteArray out = dibHeader(size, bits, (xorStride + andStride) * size, colours);
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    auto transparent = [&](int x, int y) { return qAlpha(alpha.pixel(x, y)) < 128; };
    for (int y = size - 1; y >= 0; --y) { // rows run bottom-up
        QByteArray row(xorStride, 0);
        for (int x = 0; x < size; ++x) {
            const int index = transparent(x, y) ? 0 : indexed.pixelIndex(x, y);
            if (bits == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    out.append(andMask(alpha));
    return {size, colours < 256 ? colours : 0, bits, out};
}

// A square true-colour image with alpha: a 32-bit DIB, or from 64 pixels on
// a PNG, which icon files allow since Windows Vista and which keeps the
// large images small.
IconImage trueColourImage(const QImage &image) {
    const int size = image.width();
    if (size >= 64) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return {size, 0, 32, png};
    }
    const int andStride = ((size + 31) / 32) * 4;
    QByteArray out = dibHeader(size, 32, (size * 4 + andStride) * size, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = image.pixel(x, y);
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append(char(qAlpha(c)));
        }
    out.append(andMask(image));
    return {size, 0, 32, out};
}

// An icon file: the directory, then each image in the given order.
QByteArray iconFile(const std::vector<IconImage> &images) {
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (const IconImage &image : images) {
        out.append(char(image.size < 256 ? image.size : 0)); // 0 stands for 256
        out.append(char(image.size < 256 ? image.size : 0));
        out.append(char(image.colours));
        out.append(char(0));
        put16(out, 1); // planes
        put16(out, quint16(image.bits));
        put32(out, quint32(image.data.size()));
        put32(out, offset);
        offset += quint32(image.data.size());
    }
    for (const IconImage &image : images)
        out.append(image.data);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// ---- the main window's background -----------------------------------------

// Each picture is drawn in its logical size; `scale` 2 draws it at twice
// the resolution for high-density screens, from the same strokes.
QImage fieryBackground(int scale) {
    const QRect logical(0, 0, 723, 590);
    QImage image(logical.size() * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    QLinearGradient sky(0, 0, 0, logical.height());
    sky.setColorAt(0.0, QColor(12, 2, 2));
    sky.setColorAt(0.55, QColor(48, 6, 2));
    sky.setColorAt(1.0, QColor(110, 18, 0));
    p.fillRect(logical, sky);

    // A furnace glow rising from the bottom.
    QRadialGradient glow(QPointF(360, 640), 520);
    glow.setColorAt(0.0, QColor(255, 140, 20, 200));
    glow.setColorAt(0.45, QColor(200, 40, 0, 110));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(logical, glow);

    // Faint atom orbits behind the flames.
    p.setPen(QPen(QColor(255, 120, 40, 60), 3));
    p.setBrush(Qt::NoBrush);
    for (int angle : {0, 60, 120}) {
        p.save();
        p.translate(560, 170);
        p.rotate(angle);
        p.drawEllipse(QPointF(0, 0), 130, 46);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    QRadialGradient nucleus(QPointF(560, 170), 26);
    nucleus.setColorAt(0, QColor(255, 200, 90, 170));
    nucleus.setColorAt(1, QColor(255, 80, 0, 0));
    p.setBrush(nucleus);
    p.drawEllipse(QPointF(560, 170), 26, 26);

    // Tongues of flame along the bottom, brighter at their roots.
    QRandomGenerator random(1776);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 26; ++i) {
        const double x = -20 + i * 30 + random.bounded(20);
        const double width = 50 + random.bounded(60);
        const double height = 140 + random.bounded(300);
        const double lean = random.bounded(80) - 40;
        const double base = logical.height() + 10;
        QPainterPath flame;
        flame.moveTo(x - width / 2, base);
        flame.cubicTo(x - width / 2, base - height * 0.5, x + lean - width * 0.2,
                      base - height * 0.7, x + lean, base - height);
        flame.cubicTo(x + lean + width * 0.1, base - height * 0.6, x + width / 2,
                      base - height * 0.45, x + width / 2, base);
        flame.closeSubpath();
        QLinearGradient fill(0, base, 0, base - height);
        fill.setColorAt(0.0, QColor(255, 170, 40, 95));
        fill.setColorAt(0.35, QColor(240, 90, 10, 80));
        fill.setColorAt(1.0, QColor(120, 10, 0, 0));
        p.setBrush(fill);
        p.drawPath(flame);
    }

    // Sparks drifting up.
    for (int i = 0; i < 140; ++i) {
        const double x = random.bounded(723.0);
        const double y = 60 + random.bounded(500.0);
        const double r = 0.8 + random.bounded(2.2);
        const int a = 60 + random.bounded(160) * int(y) / 590;
        p.setBrush(QColor(255, 150 + random.bounded(80), 40, std::min(a, 255)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.end();
    return image;
}

// ---- the About window's background ------------------------------------------

QImage hexagonBackground(int scale) {
    const QRect logical(0, 0, 580, 435);
    QImage image(logical.size() * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient base(0, 0, 580, 435);
    base.setColorAt(0, QColor(8, 10, 28));
    base.setColorAt(1, QColor(30, 6, 40));
    p.fillRect(logical, base);

    QRadialGradient halo(QPointF(290, 200), 320);
    halo.setColorAt(0, QColor(60, 40, 120, 120));
    halo.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(logical, halo);

    // A honeycomb of benzene rings, dimmer towards the edges.
    const double r = 28;
    const double w = std::sqrt(3.0) * r;
    for (int row = -1; row < 12; ++row) {
        for (int col = -1; col < 14; ++col) {
            const QPointF c(col * w + (row % 2 ? w / 2 : 0), row * 1.5 * r);
            const double d = std::hypot(c.x() - 290, c.y() - 200) / 360;
            const int a = int(150 * std::max(0.15, 1 - d));
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const double t = M_PI / 6 + k * M_PI / 3;
                hex << c + QPointF(r * std::cos(t), r * std::sin(t));
            }
            p.setPen(QPen(QColor(70, 170, 200, a), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(hex);
            if ((row * 7 + col * 3) % 5 == 0) {
                p.setPen(QPen(QColor(200, 120, 230, a), 1.4));
                p.drawEllipse(c, r * 0.55, r * 0.55);
            }
        }
    }
    p.end();
    return image;
}

// ---- the window icon: laboratory glassware, 16 colours -----------------------

// The 16 colours of the classic palette; the icon is drawn in them alone.
const QList<QRgb> classic16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage glassware() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QColor outline(0, 0, 0), glass(192, 192, 192), shine(255, 255, 255);
    const QColor grey(128, 128, 128);

    // Graduated cylinder with magenta liquid.
    p.fillRect(1, 29, 10, 2, outline);
    p.fillRect(2, 3, 7, 26, outline);
    p.fillRect(3, 4, 5, 24, glass);
    p.fillRect(3, 13, 5, 15, QColor(255, 0, 255));
    p.fillRect(3, 13, 5, 1, QColor(128, 0, 128));
    for (int y = 6; y < 27; y += 3)
        p.fillRect(6, y, 2, 1, outline);
    p.fillRect(4, 5, 1, 7, shine);

    // Conical flask with green liquid.
    QPolygon flask({{13, 7}, {17, 7}, {17, 14}, {23, 29}, {7, 29}, {13, 14}});
    p.setPen(outline);
    p.setBrush(glass);
    p.drawPolygon(flask);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    p.drawPolygon(QPolygon({{11, 21}, {20, 21}, {23, 29}, {8, 29}}));
    p.fillRect(10, 21, 11, 1, QColor(0, 128, 0));
    p.setPen(outline);
    p.drawLine(7, 29, 23, 29);
    p.drawLine(12, 7, 18, 7);
    p.fillRect(14, 9, 1, 5, shine);

    // Beaker with cyan liquid and a glass rod leaning in it.
    p.setPen(outline);
    p.setBrush(glass);
    p.drawRect(23, 15, 7, 14);
    p.drawPoint(22, 15);
    p.setPen(Qt::NoPen);
    p.fillRect(24, 21, 6, 8, QColor(0, 255, 255));
    p.fillRect(24, 21, 6, 1, QColor(0, 128, 128));
    p.setPen(QPen(grey, 1));
    p.drawLine(26, 27, 31, 9);
    p.setPen(shine);
    p.drawLine(27, 27, 31, 13);
    p.end();
    return image;
}

// The same glassware for the other sizes of the window icon, drawn for each
// size in true colour: smooth outlines, and from 48 pixels the graduations,
// a bubble and the glass's shine that smaller sizes have no room for.
QImage glasswareDrawing(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    const bool detail = size >= 48;
    // Outlines a pixel wide at 16 pixels, three at 256.
    const qreal line = (1.0 + size / 128.0) * 32.0 / size;
    const QPen outline(QColor(20, 20, 30), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor glass(205, 220, 230), shine(255, 255, 255, 200);
    auto liquid = [&](QColor colour, qreal top, qreal bottom) {
        QLinearGradient fill(0, top, 0, bottom);
        fill.setColorAt(0, colour.lighter(detail ? 130 : 100));
        fill.setColorAt(1, colour.darker(detail ? 130 : 100));
        return QBrush(fill);
    };

    // Graduated cylinder with magenta liquid.
    p.setPen(outline);
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(1.5, 28.5, 9, 2), 0.6, 0.6);
    p.drawRect(QRectF(2.5, 3, 6, 25.5));
    p.setPen(Qt::NoPen);
    p.setBrush(liquid(QColor(230, 0, 200), 13, 28));
    p.drawRect(QRectF(3, 13, 5, 15.3));
    p.setBrush(QColor(150, 0, 130));
    p.drawEllipse(QRectF(3, 12.4, 5, 1.2));
    if (detail) {
        p.setPen(QPen(QColor(20, 20, 30), 0.5));
        for (int y = 6; y < 27; y += 3)
            p.drawLine(QPointF(6, y), QPointF(8, y));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(3.4, 4.5, 0.9, 7.5), 0.4, 0.4);
    }

    // Conical flask with green liquid.
    QPainterPath flask;
    flask.moveTo(13, 7);
    flask.lineTo(17, 7);
    flask.lineTo(17, 14);
    flask.lineTo(23, 29);
    flask.lineTo(7, 29);
    flask.lineTo(13, 14);
    flask.closeSubpath();
    p.setPen(outline);
    p.setBrush(glass);
    p.drawPath(flask);
    p.setPen(Qt::NoPen);
    p.setBrush(liquid(QColor(0, 220, 40), 21, 29));
    p.drawPath(flask.intersected([] {
        QPainterPath below;
        below.addRect(QRectF(0, 21, 32, 8.6));
        return below;
    }()));
    if (detail) {
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(14, 25), 0.9, 0.9);
        p.drawEllipse(QPointF(16.5, 23), 0.6, 0.6);
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(13.8, 8.5, 0.8, 5), 0.4, 0.4);
    }
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    p.drawLine(QPointF(12, 7), QPointF(18, 7));

    // Beaker with cyan liquid and a glass rod leaning in it.
    p.setBrush(glass);
    p.drawRect(QRectF(23, 15, 7, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(liquid(QColor(0, 220, 230), 21, 29));
    p.drawRect(QRectF(23.5, 21, 6, 7.6));
    p.setPen(QPen(QColor(120, 120, 130), 1.5 * line, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 27), QPointF(31, 9));
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(23, 15, 7, 14));
    p.end();
    return image;
}

// ---- the sword pointer, 256 colours ------------------------------------------

QImage sword(int scale) {
    QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Work along the blade's axis: from the pommel at the lower left to the
    // tip at the upper right.
    p.translate(3.5, 28.5);
    p.rotate(-45);
    const double length = std::hypot(27.0, 27.0);

    QPainterPath blade;
    blade.moveTo(10, -2.6);
    blade.lineTo(length - 5, -2.6);
    blade.lineTo(length, 0);
    blade.lineTo(length - 5, 2.6);
    blade.lineTo(10, 2.6);
    blade.closeSubpath();
    QLinearGradient steel(0, -3, 0, 3);
    steel.setColorAt(0, QColor(170, 255, 170));
    steel.setColorAt(0.45, QColor(40, 200, 60));
    steel.setColorAt(1, QColor(0, 90, 20));
    p.setPen(QPen(QColor(0, 60, 10), 0.8));
    p.setBrush(steel);
    p.drawPath(blade);
    p.setPen(QPen(QColor(0, 120, 30), 0.7));
    p.drawLine(QPointF(11, 0), QPointF(length - 5, 0));

    // Hilt: guard, grip and pommel in greys.
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    QLinearGradient metal(0, -6, 0, 6);
    metal.setColorAt(0, QColor(220, 220, 220));
    metal.setColorAt(1, QColor(100, 100, 100));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(8, -7, 2.6, 14), 1, 1);
    p.setBrush(QColor(120, 120, 125));
    p.drawRect(QRectF(2.5, -1.6, 5.5, 3.2));
    p.setBrush(metal);
    p.drawEllipse(QPointF(1.5, 0), 2.4, 2.4);
    p.end();
    return image;
}

} // namespace

// The window icon's sizes besides the 32-pixel one of 16 colours.
constexpr int iconSizes[] = {16, 24, 48, 64, 128, 256};

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tesk_make_assets <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // The pictures, and their "@2x" variants for high-density screens.
    for (int scale : {1, 2}) {
        const QString variant = scale == 1 ? QString() : u"@2x"_s;
        ok = fieryBackground(scale).save(folder + u"/background"_s + variant + u".jpg"_s, "JPG",
                                         90) &&
             ok;
        ok = hexagonBackground(scale).save(folder + u"/about"_s + variant + u".jpg"_s, "JPG", 90) &&
             ok;
    }

    // The window icon: the 32-pixel image in the 16 colours of the classic
    // palette first, then each other size.
    const QImage icon = glassware();
    const QImage icon16 = icon.convertToFormat(QImage::Format_Indexed8, classic16,
                                               Qt::ThresholdDither | Qt::AvoidDither);
    std::vector<IconImage> images{paletteImage(icon16, icon, 4)};
    for (int size : iconSizes)
        images.push_back(trueColourImage(glasswareDrawing(size)));
    ok = writeFile(folder + u"/glassware.ico"_s, iconFile(images)) && ok;
    // The same sizes for the desktop's icon theme, which takes PNG.
    QImage png = icon16.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) < 128)
                png.setPixel(x, y, 0);
    ok = png.save(folder + u"/icons/glassware-32.png"_s, "PNG") && ok;
    for (int size : iconSizes)
        ok = glasswareDrawing(size).save(folder + u"/icons/glassware-%1.png"_s.arg(size), "PNG") &&
             ok;

    // The sword pointer: 32 x 32 at 256 colours, and its drawing at twice
    // the resolution.
    const QImage pointer = sword(1);
    const QImage pointer256 =
        pointer.convertToFormat(QImage::Format_RGB32)
            .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    ok =
        writeFile(folder + u"/sword.ico"_s, iconFile({paletteImage(pointer256, pointer, 8)})) && ok;
    ok = sword(2).save(folder + u"/sword@2x.png"_s, "PNG") && ok;
    if (!ok)
        std::fprintf(stderr, "tesk_make_assets: could not write the pictures\n");
    return ok ? 0 : 1;
}
