#include "form.h"

#include "error.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QResource>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace form {

namespace {

qreal exactPixels(int twips, qreal scale) {
    return twips * scale / twipsPerPixel;
}

int edge(int twips, qreal scale) {
    return qRound(exactPixels(twips, scale));
}

// Rounded down, but not below a whole pixel that the scale only misses by
// its own rounding error.
int fitting(int twips, qreal scale) {
    return int(std::floor(exactPixels(twips, scale) + 1e-9));
}

} // namespace

QRect pixels(const Twips &twips, qreal scale) {
    return QRect(QPoint(edge(twips.left, scale), edge(twips.top, scale)),
                 QPoint(edge(twips.left + twips.width, scale) - 1,
                        edge(twips.top + twips.height, scale) - 1));
}

QSize pixels(int widthTwips, int heightTwips, qreal scale) {
    return {fitting(widthTwips, scale), fitting(heightTwips, scale)};
}

qreal fitScale(int widthTwips, int heightTwips, QSize fixed, QSize room) {
    if (room.isEmpty())
        return 1;
    const QSizeF designed(exactPixels(widthTwips, 1), exactPixels(heightTwips, 1));
    const qreal scale = std::min({1.0, (room.width() - fixed.width()) / designed.width(),
                                  (room.height() - fixed.height()) / designed.height()});
    // Below a quarter no caption is legible any more; the window is then
    // placed at the top-left of the room, title bar and menu in reach.
    return std::max(scale, 0.25);
}

namespace {

// The system colours the windows use, as the classic desktop scheme they
// were drawn for has them. A dark or otherwise changed desktop scheme does
// not reach them: green on white values, or green on light blue units, are
// unreadable.
struct SystemColour {
    int number;
    QRgb rgb;
};

constexpr SystemColour systemColours[] = {
    {3, 0x808080},  // inactive title bar
    {5, 0xFFFFFF},  // window (edit fields)
    {7, 0x000000},  // menu text
    {8, 0x000000},  // window text
    {13, 0x000080}, // highlight
    {15, 0xC0C0C0}, // button face
    {18, 0x000000}, // button text
};

constexpr ColourValue systemFlag = 0x80000000u;

// What a label without colours of its own shows: button text on button face.
constexpr ColourValue buttonFace = systemFlag | 15;
constexpr ColourValue buttonText = systemFlag | 18;

// The faces built into the program (see form/CMakeLists.txt), and the
// described faces they stand in for. Both cover Cyrillic.
struct Face {
    QStringView described;
    QStringView builtIn;
};

constexpr Face faces[] = {
    {u"MS Sans Serif", u"Tesk Sans"},   // PT Sans, regular and bold
    {u"Comic Sans MS", u"Tesk Casual"}, // Andika, bold italic
};

constexpr QStringView faceFiles[] = {
    u":/faces/TeskSans-Regular.ttf",
    u":/faces/TeskSans-Bold.ttf",
    u":/faces/TeskCasual-BoldItalic.ttf",
};

void installFaces() {
    for (QStringView file : faceFiles) {
        // The faces are stored uncompressed: Qt reads them in place.
        const QResource resource(file.toString());
        const QByteArray data =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                          qsizetype(resource.size()))
                : resource.uncompressedData();
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
            throw Error{invalidPicture, u"Invalid face %1"_s.arg(file)};
    }
    for (const Face &face : faces)
        QFont::insertSubstitution(face.described.toString(), face.builtIn.toString());
}

// The font of a control whose description gives none: the classic desktop's
// default, which the layout was drawn for. The desktop's own font (often 10
// or 11 points) would clip the bottom buttons' captions.
constexpr FontDesc classicDefault{u"MS Sans Serif", 8};

constexpr char indexProperty[] = "index";

// A push button that Return and keypad Enter press while it has the focus,
// as Space does: the classic desktop's way, and Qt's own in dialogs. Qt's
// auto-default buttons would do it too, but some styles draw those with room
// for a default frame.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Keypad Enter comes with the keypad modifier; Ctrl+Return and the
        // like are not a press.
        const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && others == Qt::NoModifier)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

QWidget *createWidget(const Control &c, QWidget *client, qreal scale) {
    const QString caption = c.caption.toString();
    QWidget *widget = nullptr;
    switch (c.kind) {
    case Kind::Label: {
        auto *label = new QLabel(caption, client);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true); // opaque over the backdrop
        widget = label;
        break;
    }
    case Kind::Button: {
        auto *button = new PushButton(caption, client);
        // Buttons keep the ordinary pointer whatever the window shows.
        button->setCursor(Qt::ArrowCursor);
        widget = button;
        break;
    }
    case Kind::ComboBox: {
        auto *combo = new QComboBox(client);
        combo->setEditable(true);
        // What the user types stays exactly as typed: no completion, and no
        // insertion into the list on Enter.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCursor(Qt::ArrowCursor);
        combo->setEditText(caption);
        widget = combo;
        break;
    }
    case Kind::TextBox: {
        // The text boxes show fixed texts: selecting and copying work,
        // editing does not. Read-only before it holds any text, so that a
        // screen reader meets it as a text box from the first (see
        // accessible.cpp).
        auto *edit = new QLineEdit(client);
        edit->setReadOnly(true);
        edit->setText(caption);
        edit->setCursorPosition(0);
        widget = edit;
        break;
    }
    case Kind::Menu:
    case Kind::MenuItem:
        break;
    }
    widget->setGeometry(pixels(c.geometry, scale));
    widget->setFont(font(c.font.value_or(classicDefault), scale));
    // Labels take their colours from the classic scheme even where the
    // description gives none; buttons, the chooser and the text boxes keep
    // the desktop's.
    std::optional<ColourValue> back = c.back, fore = c.fore;
    if (c.kind == Kind::Label) {
        back = back.value_or(buttonFace);
        fore = fore.value_or(buttonText);
    }
    if (back || fore) {
        QPalette palette = widget->palette();
        if (back)
            palette.setColor(QPalette::Window, colour(*back));
        if (fore)
            palette.setColor(QPalette::WindowText, colour(*fore));
        widget->setPalette(palette);
    }
    return widget;
}

// A compiled-in file's bytes, read in place: the pictures and faces are
// stored uncompressed. Empty where there is no such file.
QByteArrayView inPlace(const QString &path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())};
}

// Reads 32-bit words from the start of `bytes`, and moves past them.
template <std::size_t Count>
std::optional<std::array<quint32, Count>> words(QByteArrayView &bytes) {
    std::array<quint32, Count> read;
    if (bytes.size() < qsizetype(sizeof read))
        return std::nullopt;
    std::memcpy(read.data(), bytes.data(), sizeof read);
    bytes = bytes.sliced(sizeof read);
    return read;
}

// Pixels as tesk_derive lays them out at build time, painted from where
// they lie in the executable: nothing is decoded. (Qt reads an image's rows
// as 32-bit words: data that is not so aligned is copied.)
QImage derivedPixels(const QString &path) {
    QByteArrayView bytes = inPlace(path);
    const auto header = words<3>(bytes); // width, height, bytes per row
    if (!header || bytes.size() != qsizetype((*header)[1]) * (*header)[2])
        return {};
    const QImage image(reinterpret_cast<const uchar *>(bytes.data()), int((*header)[0]),
                       int((*header)[1]), qsizetype((*header)[2]), QImage::Format_RGB888);
    return quintptr(bytes.data()) % 4 == 0 ? image : image.copy();
}

// The name of a picture's pixels as tesk_derive writes them.
bool isDerived(const QString &path) {
    return path.endsWith(u".pixels");
}

// The pictures derived at build time are read in place; the others, decoded.
QImage decode(const QString &path) {
    if (isDerived(path)) {
        QImage image = derivedPixels(path);
        if (image.isNull())
            throw Error{invalidPicture, u"Invalid picture %1"_s.arg(path)};
        return image;
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw Error{invalidPicture, u"Invalid picture %1: %2"_s.arg(path, reader.errorString())};
    return image;
}

bool takesFocus(Kind kind) {
    return kind == Kind::Button || kind == Kind::ComboBox || kind == Kind::TextBox;
}

} // namespace

QColor colour(ColourValue value) {
    if (!(value & systemFlag))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    const int number = int(value & 0xFF);
    const auto *entry = std::ranges::find(systemColours, number, &SystemColour::number);
    if (entry == std::end(systemColours))
        throw Error{internalError, u"Unknown system colour %1"_s.arg(number)};
    return QColor(entry->rgb);
}

void setBackground(QWidget *window, ColourValue value) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour(value));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QFont font(const FontDesc &desc, qreal scale) {
    static const bool facesInstalled = (installFaces(), true);
    Q_UNUSED(facesInstalled);
    // Asking for the built-in face itself spares Qt a search through every
    // installed face for one that stands in for a face it does not have.
    QFont result(QFont::substitute(desc.face.toString()));
    result.setPointSizeF(desc.points * scale);
    result.setWeight(static_cast<QFont::Weight>(desc.weight));
    result.setItalic(desc.italic);
    return result;
}

qreal build(QWidget *client, QMenuBar *menuBar, ClientArea area, std::span<const Control> controls,
            QSize room) {
    installAccessibility();
    const auto name = [](QObject *object, const Control &c) {
        object->setObjectName(c.name.toString());
        if (c.index >= 0)
            object->setProperty(indexProperty, c.index);
    };
    // The menus first: the menu bar keeps the desktop's font at any scale,
    // so its height is taken from the room before the rest is scaled.
    QMenu *menu = nullptr;
    for (const Control &c : controls) {
        if (c.kind == Kind::Menu) {
            if (!menuBar)
                throw Error{internalError, u"Menu %1 on a window without a menu bar"_s.arg(c.name)};
            menu = menuBar->addMenu(c.caption.toString());
            name(menu, c);
        } else if (c.kind == Kind::MenuItem) {
            if (!menu)
                throw Error{internalError, u"Menu item %1 before any menu"_s.arg(c.name)};
            name(menu->addAction(c.caption.toString()), c);
        }
    }
    const QSize menuBarSize(0, menuBar ? menuBar->sizeHint().height() : 0);
    const qreal scale = fitScale(area.width, area.height, menuBarSize, room);

    std::vector<std::pair<int, QWidget *>> focusable;
    for (const Control &c : controls) {
        if (c.kind == Kind::Menu || c.kind == Kind::MenuItem)
            continue;
        QWidget *widget = createWidget(c, client, scale);
        if (takesFocus(c.kind))
            focusable.emplace_back(c.tabIndex, widget);
        name(widget, c);
    }
    std::ranges::sort(focusable, {}, &std::pair<int, QWidget *>::first);
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus();
    client->window()->resize(pixels(area.width, area.height, scale) + menuBarSize);
    return scale;
}

QObject *find(const QWidget *window, QStringView name, int index) {
    const auto candidates = window->findChildren<QObject *>(name.toString());
    for (QObject *object : candidates) {
        const QVariant own = object->property(indexProperty);
        if ((own.isValid() ? own.toInt() : -1) == index)
            return object;
    }
    return nullptr;
}

QPixmap picture(const Picture &picture, qreal ratio, qreal scale) {
    const qreal device = ratio * scale; // device pixels per pixel of the normal picture
    const bool doubled = device > 1 && !picture.doubled.isEmpty();
    const QString path = (doubled ? picture.doubled : picture.normal).toString();
    const QString key = u"%1@%2x%3"_s.arg(path).arg(ratio).arg(scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = decode(path);
    const QSizeF natural = doubled ? QSizeF(image.size()) / 2 : QSizeF(image.size());
    const QSize wanted = (natural * device).toSize();
    // Where the variant's own pixels do not match the screen's, the sharper
    // picture smoothly to them, rather than a blurred one by the painter.
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    // Derived pixels stay where they lie, in their own format.
    pixmap = QPixmap::fromImage(std::move(image),
                                isDerived(path) ? Qt::NoFormatConversion : Qt::AutoColor);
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
    const QPixmap pixmap = picture(resource, ratio);
    // QCursor takes the hot spot in logical pixels, but Qt's xcb backend
    // hands it to X as it stands, against the picture's own pixels.
    const bool inPixels = QGuiApplication::platformName() == u"xcb";
    const QSizeF size = inPixels ? QSizeF(pixmap.size()) : pixmap.deviceIndependentSize();
    return QCursor(pixmap, int(size.width() / 2), int(size.height() / 2));
}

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
        QByteArrayView bytes = inPlace(derivedFile);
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
