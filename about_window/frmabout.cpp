#include "frmabout.h"

#include "contact.h"
#include "form/accessible.h"
#include "form/controls.h"
#include "form/pictures.h"

using namespace Qt::StringLiterals;
using form::Control;
using form::FontDesc;
using form::Kind;

namespace {

constexpr form::ClientArea clientArea{6780, 5415};

constexpr form::Picture background{u":/assets/about", u":/assets/about@2x.jpg"};

constexpr FontDesc sans12{u"MS Sans Serif", 12};
constexpr FontDesc sans135{u"MS Sans Serif", 13.5};
constexpr FontDesc sans18{u"MS Sans Serif", 18};

constexpr core::ColourValue menuText = 0x80000007;
constexpr core::ColourValue inactiveTitleBar = 0x80000003;

// The version text is this window's own text, not the executable's version
// (which the package and the Windows version record carry).
constexpr QStringView versionText = u"1.2b";

// clang-format off
constexpr Control controls[] = {
    // kind         name    index caption        left, top, width, height (twips)  font  back  fore  tab index
    {Kind::Label,   u"Label1", 0, u"За програмата:", {1800, 120, 2775, 495},  sans18,  inactiveTitleBar, {}, 0},
    {Kind::Label,   u"Label1", 1, u"Автор:",         {240, 1320, 1335, 375},  sans135, inactiveTitleBar, {}, 1},
    {Kind::TextBox, u"Text1",  0, contact::authorName, {2520, 1320, 2655, 375}, sans12, {}, {}, 5},
    {Kind::Label,   u"Label1", 2, u"E-mail:",        {240, 1920, 1335, 375},  sans135, inactiveTitleBar, {}, 2},
    {Kind::TextBox, u"Text1",  1, contact::email,    {2520, 1920, 2655, 375}, sans12, {}, {}, 6},
    {Kind::Label,   u"Label1", 3, u"IRC Nick:",      {240, 2520, 1335, 375},  sans135, inactiveTitleBar, {}, 3},
    {Kind::TextBox, u"Text1",  2, contact::nick,     {2520, 2520, 2655, 375}, sans12, {}, {}, 7},
    {Kind::Label,   u"Label1", 4, u"Версия:",        {240, 3120, 1335, 375},  sans135, inactiveTitleBar, {}, 4},
    {Kind::TextBox, u"Text1",  3, versionText,       {2520, 3120, 2655, 375}, sans12, {}, {}, 8},
    {Kind::Button,  u"cmdok1", -1, u"ok",            {2640, 3960, 1455, 615}, sans12, {}, {}, 10},
    {Kind::Label,   u"Label1", 5, u"При открити бъгове/грешки, пишете на посочения e-mail",
                                                     {120, 4800, 6615, 495},  sans12,  inactiveTitleBar, {}, 9},
};
// clang-format on

// Each text box is named, for a screen reader, by the caption on its left.
constexpr form::Accessible accessible[] = {
    {.control = u"Text1", .index = 0, .labelledBy = u"Label1", .labelIndex = 1},
    {.control = u"Text1", .index = 1, .labelledBy = u"Label1", .labelIndex = 2},
    {.control = u"Text1", .index = 2, .labelledBy = u"Label1", .labelIndex = 3},
    {.control = u"Text1", .index = 3, .labelledBy = u"Label1", .labelIndex = 4},
};

} // namespace

frmabout::frmabout(QSize room, QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"frmabout"_s);
    setAttribute(Qt::WA_DeleteOnClose); // unloading destroys the window
    setWindowTitle(u"frmabout"_s);

    form::setBackground(this, menuText);

    const qreal scale = form::build(this, nullptr, clientArea, controls, room);
    form::addBackdrop(this, background, scale);
    form::describe(this, accessible);
}

void frmabout::cmdok1Click() {
    close();
}
