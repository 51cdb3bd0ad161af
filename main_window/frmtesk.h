#pragma once

#include <QMainWindow>

#include <QStringView>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

// The value labels in cell order: the look-up fills them, clear empties them.
inline constexpr std::array<QStringView, 8> valueLabels{u"lblname", u"lblgr", u"lblpe", u"lblam",
                                                        u"lbltk",   u"lbltt", u"lblpl", u"lblno"};

// The main window: the chooser of element symbols, the eight value labels
// and the buttons of the window's commands. "За програмата:" and the menu
// item "about" open the About window, whose one instance belongs to the
// application (app/): the event binding gives those two clicks its command.
class Frmtesk : public QMainWindow {
    Q_OBJECT

public:
    // Built to fit `room`, the space the screen leaves for the client area
    // and the menu bar: smaller where the designed size does not fit. An
    // empty room sets no limit.
    explicit Frmtesk(QSize room = {}, QWidget *parent = nullptr);

    // The pointer setting: 0 shows the ordinary pointer, 99 the sword.
    static constexpr std::int16_t ordinaryPointer = 0;
    static constexpr std::int16_t ownPointer = 99;
    std::int16_t mousePointer() const { return pointer; }

    // The bound clicks; the event binding calls them.
    void cmClick();
    void cmdclearClick();
    void cmdexitClick();
    void cmdokClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QComboBox *cmbel = nullptr;
    QPushButton *cmdok = nullptr;
    std::array<QLabel *, valueLabels.size()> values{}; // in cell order
    std::int16_t pointer = ordinaryPointer;
};
