#pragma once

#include <QWidget>

// The About window: who wrote the program, how to reach them, the version.
class frmabout : public QWidget {
    Q_OBJECT

public:
    explicit frmabout(QWidget *parent = nullptr);

    // The bound click of "ok": unloads the window.
    void cmdok1Click();
};
