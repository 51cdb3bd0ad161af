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
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace form {

QRect pixels(const Twips &twips) {
    return {pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height)};
}

QSize pixels(int widthTwips, int heightTwips) {
    return {pixels(widthTwips), pixels(heightTwips)};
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

QWidget *createWidget(const Control &c, QWidget *client) {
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
    widget->setGeometry(pixels(c.geometry));
    widget->setFont(font(c.font.value_or(classicDefault)));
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

QImage decode(const QString &path) {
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

QFont font(const FontDesc &desc) {
    static const bool facesInstalled = (installFaces(), true);
    Q_UNUSED(facesInstalled);
    // Asking for the built-in face itself spares Qt a search through every
    // installed face for one that stands in for a face it does not have.
    QFont result(QFont::substitute(desc.face.toString()));
    result.setPointSizeF(desc.points);
    result.setWeight(static_cast<QFont::Weight>(desc.weight));
    result.setItalic(desc.italic);
    return result;
}

void build(QWidget *client, QMenuBar *menuBar, std::span<const Control> controls) {
    installAccessibility();
    QMenu *menu = nullptr;
    std::vector<std::pair<int, QWidget *>> focusable;
    for (const Control &c : controls) {
        QObject *object = nullptr;
        if (c.kind == Kind::Menu) {
            if (!menuBar)
                throw Error{internalError, u"Menu %1 on a window without a menu bar"_s.arg(c.name)};
            menu = menuBar->addMenu(c.caption.toString());
            object = menu;
        } else if (c.kind == Kind::MenuItem) {
            if (!menu)
                throw Error{internalError, u"Menu item %1 before any menu"_s.arg(c.name)};
            object = menu->addAction(c.caption.toString());
        } else {
            QWidget *widget = createWidget(c, client);
            if (takesFocus(c.kind))
                focusable.emplace_back(c.tabIndex, widget);
            object = widget;
        }
        object->setObjectName(c.name.toString());
        if (c.index >= 0)
            object->setProperty(indexProperty, c.index);
    }
    std::ranges::sort(focusable, {}, &std::pair<int, QWidget *>::first);
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus();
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

QPixmap picture(const Picture &picture, qreal ratio) {
    const bool doubled = ratio > 1 && !picture.doubled.isEmpty();
    const QString path = (doubled ? picture.doubled : picture.normal).toString();
    const QString key = path + u'@' + QString::number(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = decode(path);
    if (doubled && ratio < 2) {
        // Between 1 and 2 the sharper picture, smoothly down to the screen's
        // pixels, rather than the normal one blurred up by the painter.
        const QSizeF logical = QSizeF(image.size()) / 2;
        image = image.scaled((logical * ratio).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    } else if (doubled) {
        image.setDevicePixelRatio(2);
    }
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void addBackdrop(QWidget *client, const Picture &resource) {
    const QPixmap pixmap = picture(resource, client->screen()->devicePixelRatio());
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
// manager takes a few sizes and a launcher one.
class IconFileEngine : public QIconEngine {
public:
    explicit IconFileEngine(const QString &file)
        : path(file) {
        QImageReader reader(path);
        for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
            sizes.append(reader.size());
    }

    QList<QSize> availableSizes(QIcon::Mode = QIcon::Normal, QIcon::State = QIcon::Off) override {
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        return sizes.isEmpty() ? QSize() : size;
    }

    // The smallest image at least as large as asked for (else the largest),
    // scaled smoothly to the size where it differs.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        if (sizes.isEmpty())
            return {};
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
    QString path;
    QList<QSize> sizes;
};

} // namespace

QIcon icon(QStringView resource) {
    auto *engine = new IconFileEngine(resource.toString());
    if (engine->availableSizes().isEmpty()) {
        delete engine;
        throw Error{invalidPicture, u"Invalid icon %1"_s.arg(resource)};
    }
    return QIcon(engine);
}

} // namespace form
