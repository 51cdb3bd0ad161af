#include "push_button.h"

#include <QKeyEvent>

namespace form {

void PushButton::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter comes with the keypad modifier; Ctrl+Return and the like
    // are not a press.
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && others == Qt::NoModifier)
        click();
    else
        QPushButton::keyPressEvent(event);
}

} // namespace form
