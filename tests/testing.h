#pragma once

// Small helpers shared by the in-process tests: they drive the real windows
// the way a user does and read back what a user sees.

#include "app/startup.h"
#include "core/elements.h"
#include "form/controls.h"
#include "main_window/frmtesk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace testing {

using namespace Qt::StringLiterals;

template <typename T = QWidget>
T *control(const QWidget *window, QStringView name, int index = -1) {
    T *found = form::find<T>(window, name, index);
    if (!found)
        qFatal("no control %s(%d)", qPrintable(name.toString()), index);
    return found;
}

inline void click(const QWidget *window, QStringView button) {
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

inline QStringList values(const QWidget *window) {
    QStringList texts;
    for (QStringView name : valueLabels)
        texts << control<QLabel>(window, name)->text();
    return texts;
}

// A window's own controls: everything on its client area but the
// backdrop picture.
inline QList<QWidget *> controlsOn(const QWidget *client) {
    QList<QWidget *> list;
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->objectName() != u"backdrop")
            list << w;
    return list;
}

// The controls on `client` that stick out of it or overlap another.
inline QStringList misplaced(const QWidget *client) {
    QStringList found;
    const QList<QWidget *> all = controlsOn(client);
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!client->rect().contains(all[i]->geometry()))
            found << all[i]->objectName() + u" sticks out"_s;
        for (qsizetype j = i + 1; j < all.size(); ++j)
            if (all[i]->geometry().intersects(all[j]->geometry()))
                found << all[i]->objectName() + u" overlaps "_s + all[j]->objectName();
    }
    return found;
}

// The controls on `client` whose text a user would not see whole: wider
// than the room the control gives it (a button's, inside its bevel), or
// taller than the control.
inline QStringList clippedTexts(const QWidget *client) {
    QStringList clipped;
    for (QWidget *w : controlsOn(client)) {
        QString text;
        int room = w->width();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).width();
        } else if (auto *box = qobject_cast<QLineEdit *>(w)) {
            text = box->text();
        } else {
            continue;
        }
        const QFontMetrics metrics(w->font());
        if (metrics.horizontalAdvance(text) > room || metrics.height() > w->height())
            clipped << w->objectName() + u": "_s + text;
    }
    return clipped;
}

// Types `text` key by key into `widget`, any script.
inline void type(QWidget *widget, const QString &text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Gives every colour role of the application palette a colour of its own,
// so that a colour taken from the wrong role shows. (Qt's default palette
// shares colours between roles: WindowText, Text and ButtonText are all
// black.)
inline void installDistinctPalette() {
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setColor(QPalette::ColorRole(role),
                         QColor::fromHsv(role * 360 / QPalette::NColorRoles, 200, 200));
    QApplication::setPalette(palette);
}

// What the value labels show with nothing looked up.
inline const QStringList noValues(8, QString());

// The eight cells of `symbol`'s row, as the value labels show them.
inline QStringList cellsOf(const QString &symbol) {
    QStringList cells;
    for (QStringView cell : elements::find(symbol)->cells)
        cells << cell.toString();
    return cells;
}

// Puts `text` into the chooser as if pasted: the edit text, nothing else.
inline void choose(const QWidget *window, const QString &text) {
    control<QComboBox>(window, u"cmbel")->setEditText(text);
}

inline void confirm(const QWidget *window, const QString &text) {
    choose(window, text);
    click(window, u"cmdok");
}

// The windows a user sees: shown, parentless top-levels (menus and the
// chooser's list are windows of their own in Qt, with a parent).
inline QList<QWidget *> openWindows() {
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && w->isVisible())
            open << w;
    return open;
}

// Every top-level widget still alive, shown or not.
inline qsizetype liveWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qsizetype count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += w->parentWidget() ? 0 : 1;
    return count;
}

inline void closeAll() {
    for (QWidget *w : openWindows())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A main window as the program opens it: built, bound and shown.
inline Frmtesk *showMainWindow() {
    Frmtesk *window = app::openMainWindow();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the main window did not become active");
    return window;
}

} // namespace testing
