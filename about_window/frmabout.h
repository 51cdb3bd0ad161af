#pragma once

#include <QWidget>

// The About window: who wrote the program, how to reach them, the version.
class frmabout : public QWidget {
    Q_OBJECT

public:
    // Built to fit `room`, as the main window is; an empty room sets no limit.
    explicit frmabout(QSize room = {}, QWidget *parent = nullptr);

    // The bound click of "ok": unloads the window.
    void cmdok1Click();
};
