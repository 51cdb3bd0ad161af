#pragma once

#include <QPushButton>

namespace form {

// A push button that Return and keypad Enter press while it has the focus,
// as Space does: the classic desktop's way, and Qt's own in dialogs. Qt's
// auto-default buttons would do it too, but some styles draw those with room
// for a default frame.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace form
