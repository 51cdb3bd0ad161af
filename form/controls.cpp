#include "controls.h"

#include "accessible.h"
#include "error.h"
#include "push_button.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace form {

namespace {

// What a label without colours of its own shows: button text on button face.
constexpr core::ColourValue buttonFace = core::systemColour(15);
constexpr core::ColourValue buttonText = core::systemColour(18);

constexpr char indexProperty[] = "index";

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
    widget->setGeometry(core::pixels(c.geometry, scale));
    widget->setFont(font(c.font.value_or(classicDefault), scale));
    // Labels take their colours from the classic scheme even where their
    // row gives none; buttons, the chooser and the text boxes keep
    // the desktop's.
    std::optional<core::ColourValue> back = c.back, fore = c.fore;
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

bool takesFocus(Kind kind) {
    return kind == Kind::Button || kind == Kind::ComboBox || kind == Kind::TextBox;
}

} // namespace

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
    // The height the window's layout will give the menu bar: its height for
    // the window's width where it has one (some styles, windowsvista among
    // them, add a pixel there), otherwise its size hint.
    int menuBarHeight = 0;
    if (menuBar) {
        menuBarHeight = menuBar->heightForWidth(core::pixels(area.width, area.height).width());
        if (menuBarHeight < 0)
            menuBarHeight = menuBar->sizeHint().height();
    }
    const QSize menuBarSize(0, menuBarHeight);
    const qreal scale = core::fitScale(area.width, area.height, menuBarSize, room);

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
    client->window()->resize(core::pixels(area.width, area.height, scale) + menuBarSize);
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

} // namespace form
