#include "frmtesk.h"

#include "core/elements.h"
#include "form/accessible.h"
#include "form/controls.h"
#include "form/icon.h"
#include "form/pictures.h"

#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;
using form::Control;
using form::FontDesc;
using form::Kind;

namespace {

constexpr form::ClientArea clientArea{9945, 8685};

constexpr form::Picture backgroundPicture{u":/assets/background", u":/assets/background@2x.jpg"};
constexpr form::Picture sword{u":/assets/sword.ico", u":/assets/sword@2x.png"};

constexpr FontDesc sans12{u"MS Sans Serif", 12};
constexpr FontDesc sans18{u"MS Sans Serif", 18};
constexpr FontDesc sans135{u"MS Sans Serif", 13.5};
constexpr FontDesc sans135Bold{u"MS Sans Serif", 13.5, 700};
constexpr FontDesc heading{u"Comic Sans MS", 18, 700, true};

constexpr core::ColourValue buttonFace = 0x8000000F; // the window's background
constexpr core::ColourValue red = 0x000000FF;
constexpr core::ColourValue green = 0x0000FF00;
constexpr core::ColourValue windowText = 0x80000008;
constexpr core::ColourValue highlight = 0x8000000D;

// clang-format off
constexpr Control controls[] = {
    // kind          name         index caption              left, top, width, height (twips)  font  back  fore  tab index
    {Kind::Menu,     u"mnuhelp",  -1, u"&Help", {}, {}, {}, {}, 0},
    {Kind::MenuItem, u"about",    -1, u"about", {}, {}, {}, {}, 0},
    {Kind::Label,    u"Label1",   -1, u"Наименование или съкращение", {1800, 120, 5895, 615}, heading, {}, {}, 0},
    {Kind::ComboBox, u"cmbel",    -1, u"",               {960, 1080, 2055, 480},  sans135,     {}, {}, 1},
    {Kind::Button,   u"cmdok",    -1, u"потвърди",       {4560, 1080, 1695, 495}, sans135Bold, {}, {}, 2},
    {Kind::Button,   u"cmdclear", -1, u"изчисти",        {6720, 1080, 1575, 495}, sans135Bold, {}, {}, 9},
    {Kind::Label,    u"lblname",  -1, u"",               {2280, 1920, 3495, 615}, sans18, red, {}, 16},
    {Kind::Label,    u"lblno",    -1, u"",               {6240, 1920, 855, 615},  sans18, red, {}, 24},
    {Kind::Label,    u"Label7",   -1, u"Група",          {960, 3120, 1575, 375},  sans12, {}, {}, 7},
    {Kind::Label,    u"lblgr",    -1, u"",               {3480, 3120, 3615, 375}, sans12, windowText, green, 10},
    {Kind::Label,    u"Label8",   -1, u"Период",         {960, 3840, 1575, 375},  sans12, {}, {}, 8},
    {Kind::Label,    u"lblpe",    -1, u"",               {3480, 3840, 3615, 375}, sans12, windowText, green, 11},
    {Kind::Label,    u"Label3",   -1, u"атомна маса",    {960, 4560, 1575, 375},  sans12, {}, {}, 3},
    {Kind::Label,    u"lblam",    -1, u"",               {3480, 4560, 3615, 375}, sans12, windowText, green, 12},
    {Kind::Label,    u"Label2",    2, u"г/мол",          {7800, 4560, 735, 375},  sans12, highlight, green, 19},
    {Kind::Label,    u"Label4",   -1, u"T кипене",       {960, 5280, 1575, 375},  sans12, {}, {}, 4},
    {Kind::Label,    u"lbltk",    -1, u"",               {3480, 5280, 3615, 375}, sans12, windowText, green, 13},
    {Kind::Label,    u"Label2",    0, u"K",              {7800, 5280, 255, 375},  sans12, highlight, green, 17},
    {Kind::Label,    u"Label5",   -1, u"Т Топене",       {960, 6000, 1575, 375},  sans12, {}, {}, 5},
    {Kind::Label,    u"lbltt",    -1, u"",               {3480, 6000, 3615, 375}, sans12, windowText, green, 14},
    {Kind::Label,    u"Label2",    1, u"K",              {7800, 6000, 255, 375},  sans12, highlight, green, 18},
    {Kind::Label,    u"hjl",      -1, u"Плътност",       {960, 6720, 1575, 375},  sans12, {}, {}, 6},
    {Kind::Label,    u"lblpl",    -1, u"",               {3480, 6720, 3615, 375}, sans12, windowText, green, 15},
    {Kind::Label,    u"Label2",    3, u"кг/к.м.",        {7800, 6720, 735, 375},  sans12, highlight, green, 20},
    {Kind::Button,   u"cm",       -1, u"Смяна курсор",   {600, 7800, 1695, 375},  {}, {}, {}, 22},
    {Kind::Button,   u"cmdexit",  -1, u"Изход",          {3960, 7800, 1695, 375}, {}, {}, {}, 23},
    {Kind::Button,   u"cmdabout", -1, u"За програмата:", {7320, 7800, 1575, 375}, {}, {}, {}, 21},
};
// clang-format on

static_assert(valueLabels.size() == elements::CellCount);

// What a screen reader learns of the controls besides their own texts: the
// chooser's purpose, each value's caption and unit, and what the two values
// without a caption on screen are.
constexpr form::Accessible accessible[] = {
    {.control = u"cmbel", .labelledBy = u"Label1"},
    {.control = u"lblname", .description = u"Елемент"},
    {.control = u"lblno", .description = u"Атомен номер"},
    {.control = u"lblgr", .labelledBy = u"Label7"},
    {.control = u"lblpe", .labelledBy = u"Label8"},
    {.control = u"lblam", .labelledBy = u"Label3", .describedBy = u"Label2", .describedIndex = 2},
    {.control = u"lbltk", .labelledBy = u"Label4", .describedBy = u"Label2", .describedIndex = 0},
    {.control = u"lbltt", .labelledBy = u"Label5", .describedBy = u"Label2", .describedIndex = 1},
    {.control = u"lblpl", .labelledBy = u"hjl", .describedBy = u"Label2", .describedIndex = 3},
};

} // namespace

Frmtesk::Frmtesk(QSize room, QWidget *parent)
    : QMainWindow(parent) {
    setObjectName(u"Frmtesk"_s);
    setAttribute(Qt::WA_DeleteOnClose); // closing unloads the window for good
    setWindowTitle(u"Тескова таблица (Кирвалд®)"_s);
    setWindowIcon(form::icon(u":/assets/glassware.ico", u":/assets/glassware.icon"));

    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    // Seen where the window is enlarged beyond the background picture.
    form::setBackground(client, buttonFace);
    setCentralWidget(client);
    const qreal scale = form::build(client, menuBar(), clientArea, controls, room);
    form::addBackdrop(client, backgroundPicture, scale);
    form::describe(this, accessible);

    cmbel = form::find<QComboBox>(this, u"cmbel");
    cmdok = form::find<QPushButton>(this, u"cmdok");
    for (QStringView symbol : elements::symbols())
        cmbel->addItem(symbol.toString());
    // Adding items selects the first one; the chooser starts empty.
    cmbel->setCurrentIndex(-1);
    cmbel->clearEditText();
    for (std::size_t cell = 0; cell < values.size(); ++cell)
        values[cell] = form::find<QLabel>(this, valueLabels[cell]);
}

void Frmtesk::keyPressEvent(QKeyEvent *event) {
    // cmdexit is the window's Cancel button, as in a dialog: an Escape that
    // no control used clicks it. The chooser's open list takes its own
    // Escape, so that only closes the list.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        form::find<QPushButton>(this, u"cmdexit")->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Frmtesk::cmClick() {
    // Only the client area takes the window's pointer; the menu bar and the
    // frame keep the system's, the buttons and the chooser their own.
    if (pointer == ordinaryPointer) {
        centralWidget()->setCursor(form::pointer(sword, devicePixelRatio()));
        pointer = ownPointer;
    } else {
        centralWidget()->unsetCursor();
        pointer = ordinaryPointer;
    }
}

void Frmtesk::cmdclearClick() {
    // setText(), not clear(): only setText() tells screen readers that the
    // text changed, and a reader would go on reading the old value.
    for (QLabel *label : values)
        label->setText({});
    form::announce(cmdok, {});
}

void Frmtesk::cmdexitClick() {
    close();
}

void Frmtesk::cmdokClick() {
    const elements::Element *row = elements::find(cmbel->currentText());
    if (!row)
        return;
    // An absent cell (a density not given) empties its label rather than
    // leaving the previous element's value beside this one.
    for (std::size_t cell = 0; cell < values.size(); ++cell)
        values[cell]->setText(row->cells[cell].toString());
    // A screen reader voices the focused button, not the labels that
    // changed: "потвърди" announces what the window now shows, at each
    // look-up, the same element again too.
    form::announce(cmdok, u"%1, %2"_s.arg(values[elements::Name]->text(),
                                          values[elements::AtomicNumber]->text()));
}
