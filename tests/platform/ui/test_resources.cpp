/*
 * Defines the resource module that the layer's tests load: dialog templates for the main test
 * window, the modal dialog and the input dialog, the main window's menu, and one icon, all as
 * constexpr tables. Each control entry gives its id, class, style bits, position, size and first
 * text. The dialogs, menu and icon refer to each other by the ids from the header. testResources
 * gathers the three pointer arrays into one module, which the test main hands to the layer before
 * any test runs.
 */
#include "test_resources.h"

#include "window_codes.h"

#include <array>

namespace qvtest {

using namespace qv::ui;

namespace {

// Style bits that every child control shares; each entry adds its own bits to these.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// Entries follow the tab order that the header lists. kList has no WS_TABSTOP, so tabbing skips
// it. The icon static's text is the name of the icon resource, which is looked up in kIcons.
constexpr ControlTemplate kMainControls[] = {
    {kFirstButton, ControlClass::Button, kChild | WS_TABSTOP, 10, 10, 50, 12, "&First"},
    {kDefaultButton, ControlClass::Button, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 26, 50, 12,
     "&Default"},
    {kLineEdit, ControlClass::Edit, kChild | WS_BORDER | WS_TABSTOP, 70, 10, 80, 12, ""},
    {kList, ControlClass::ListBox, kChild | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 70, 26, 80, 40,
     ""},
    {kMultiEdit, ControlClass::Edit,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 10,
     70, 140, 24, ""},
    {kLabel, ControlClass::Static, kChild | WS_GROUP | SS_RIGHT, 10, 100, 60, 8, "Label"},
    {kCheck, ControlClass::Button, kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 80, 100, 60, 10,
     "&Check"},
    {kLastButton, ControlClass::Button, kChild | WS_TABSTOP, 10, 112, 50, 12, "&Last"},
    {kIconStatic, ControlClass::Static, kChild | SS_ICON, 130, 112, 16, 16, kTestIconName},
};

// The main window names its menu by kMainMenu, and it has the class name "TestClass" and the
// caption "Test window".
constexpr DialogTemplate kMain{kMainTemplate,
                               WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                               20,
                               20,
                               160,
                               130,
                               kMainMenu,
                               "TestClass",
                               "Test window",
                               kMainControls};

constexpr ControlTemplate kModalControls[] = {
    {kModalLabel, ControlClass::Static, kChild, 8, 8, 80, 8, "placeholder"},
    {kModalOk, ControlClass::Button, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 30, 24, 30, 14, "&OK"},
};

// The scripted tests read back the caption "Modal". This template has no menu and no class name.
constexpr DialogTemplate kModal{kModalTemplate,
                                WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                10,
                                10,
                                100,
                                44,
                                kNoMenu,
                                "",
                                "Modal",
                                kModalControls};

// The buttons use IDOK and IDCANCEL as their ids, unlike the modal dialog, whose OK button has its
// own id.
constexpr ControlTemplate kInputControls[] = {
    {kInputPromptId, ControlClass::Static, kChild, 6, 6, 120, 8, ""},
    {kInputEditId, ControlClass::Edit, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 6, 18, 120,
     12, ""},
    {IDOK, ControlClass::Button, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 36, 40, 14, "&OK"},
    {IDCANCEL, ControlClass::Button, kChild | WS_TABSTOP, 72, 36, 40, 14, "&Cancel"},
};

// The caption is left empty here. The tests record the caption that is passed to InputDialog
// instead.
constexpr DialogTemplate kInput{kInputTemplateId,
                                WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                20,
                                20,
                                132,
                                56,
                                kNoMenu,
                                "",
                                "",
                                kInputControls};

// The empty entry marked kSeparator divides Open from Quit. Pop-up 0 therefore holds both
// commands.
constexpr MenuItemTemplate kFileItems[] = {
    {"&Open...", kCommandOpen}, {"", kSeparator}, {"&Quit", kCommandQuit}};
constexpr MenuItemTemplate kHelpItems[] = {{"&About...", kCommandAbout}};
constexpr MenuPopupTemplate kPopups[] = {{"&File", kFileItems}, {"&Help", kHelpItems}};
constexpr MenuTemplate kMenu{kMainMenu, kPopups};

// A 1x1 opaque red PNG.
constexpr unsigned char kRedPixel[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9, 0xFE, 0x92,
    0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
constexpr IconImage kIconImages[] = {{1, kRedPixel}};
constexpr IconResource kIcon{kTestIconName, kIconImages};

constexpr std::array<const DialogTemplate*, 3> kDialogs{&kMain, &kModal, &kInput};
constexpr std::array<const MenuTemplate*, 1> kMenus{&kMenu};
constexpr std::array<const IconResource*, 1> kIcons{&kIcon};

}  // namespace

// A function-local static: it is built once, on the first call, and every call returns the same
// object.
const ResourceModule& testResources() {
    static const ResourceModule module{kDialogs, kMenus, kIcons};
    return module;
}

}  // namespace qvtest
