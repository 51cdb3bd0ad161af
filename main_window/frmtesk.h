#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;

// The main window: the chooser of element symbols, the eight value labels
// and the buttons of the window's commands.
class Frmtesk : public QMainWindow {
    Q_OBJECT

public:
    explicit Frmtesk(QWidget *parent = nullptr);

    // The pointer setting: 0 shows the ordinary pointer, 99 the sword.
    static constexpr std::int16_t ordinaryPointer = 0;
    static constexpr std::int16_t ownPointer = 99;
    std::int16_t mousePointer() const { return pointer; }

    // The bound clicks; the event binding calls them.
    void aboutClick();
    void cmClick();
    void cmdaboutClick();
    void cmdclearClick();
    void cmdexitClick();
    void cmdokClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QComboBox *cmbel = nullptr;
    std::array<QLabel *, 8> values{}; // in cell order
    std::int16_t pointer = ordinaryPointer;
};
