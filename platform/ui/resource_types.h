// The records that describe a program's resources: dialog templates, menus and icons. A program
// keeps its resources as constant data of these types and hands them to the windowing layer as
// one ResourceModule; windows then name their template, menu and icon by id or name.
// Plain C++: the application's resources are defined without the toolkit.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qv::ui {

// Window and control styles. The values are those of the classic resource format, so that a
// template written from a dialog's description reads exactly as that description.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
// On a top-level window the two bits above mean the minimize and maximize boxes.
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;

inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t DS_NOIDLEMSG = 0x0100;

inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x0003;
inline constexpr std::uint32_t BS_TYPEMASK = 0x000F;

inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_READONLY = 0x0800;

inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_RIGHT = 0x0002;
inline constexpr std::uint32_t SS_ICON = 0x0003;
inline constexpr std::uint32_t SS_TYPEMASK = 0x000F;

inline constexpr std::uint32_t LBS_NOTIFY = 0x0001;
inline constexpr std::uint32_t LBS_SORT = 0x0002;
inline constexpr std::uint32_t LBS_DISABLENOSCROLL = 0x1000;

// The id of a control that the program never addresses (labels, icons).
inline constexpr int kNoId = -1;
// A dialog without a menu.
inline constexpr int kNoMenu = 0;

// The input template, which the program's resources must hold for the input dialog: a prompt
// and an edit with these ids, and the buttons IDOK and IDCANCEL.
inline constexpr int kInputTemplateId = 32514;
inline constexpr int kInputPromptId = 4091;
inline constexpr int kInputEditId = 4090;

enum class ControlClass { Button, Edit, Static, ListBox };

struct ControlTemplate {
    int id;
    ControlClass controlClass;
    // Styles beyond WS_CHILD, which every control has.
    std::uint32_t style;
    // Position and size in dialog units, relative to the dialog's client area.
    int x;
    int y;
    int cx;
    int cy;
    // The control's text; for an SS_ICON static the name of the icon it shows.
    std::string_view text;
};

struct DialogTemplate {
    int id;
    std::uint32_t style;
    // Position and size of the client area in dialog units (a top-level window from the screen's
    // corner, a dialog with an owner from the owner's client area).
    int x;
    int y;
    int cx;
    int cy;
    int menuId;
    // The window class; empty for the standard dialog class.
    std::string_view className;
    std::string_view caption;
    // The controls in tab order.
    std::span<const ControlTemplate> controls;
};

// A menu item; a separator has the command kSeparator and no text.
struct MenuItemTemplate {
    std::string_view text;
    int command;
};
inline constexpr int kSeparator = 0;

struct MenuPopupTemplate {
    std::string_view text;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    int id;
    std::span<const MenuPopupTemplate> popups;
};

// One picture of an icon: a square PNG image of `size` pixels.
struct IconImage {
    int size;
    std::span<const unsigned char> png;
};

struct IconResource {
    std::string_view name;
    std::span<const IconImage> images;
};

// Everything a program's windows can name.
struct ResourceModule {
    std::span<const DialogTemplate* const> dialogs;
    std::span<const MenuTemplate* const> menus;
    std::span<const IconResource* const> icons;
};

inline const DialogTemplate* findDialogTemplate(const ResourceModule& module, int id) {
    for (const DialogTemplate* dialog : module.dialogs) {
        if (dialog->id == id) {
            return dialog;
        }
    }
    return nullptr;
}

inline const MenuTemplate* findMenuTemplate(const ResourceModule& module, int id) {
    for (const MenuTemplate* menu : module.menus) {
        if (menu->id == id) {
            return menu;
        }
    }
    return nullptr;
}

inline const IconResource* findIcon(const ResourceModule& module, std::string_view name) {
    for (const IconResource* icon : module.icons) {
        if (icon->name == name) {
            return icon;
        }
    }
    return nullptr;
}

}  // namespace qv::ui
