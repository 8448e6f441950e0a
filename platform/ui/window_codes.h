// Codes that windows and the program exchange: dialog results, message-box styles and answers,
// control notifications, colouring requests and file-dialog flags. The values are the classic
// ones, so that code written from a window's description reads as that description.
#pragma once

#include <cstdint>

namespace qv::ui {

// Dialog results and message-box answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message-box styles: one button set and one icon.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONSTOP = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_ICONMASK = 0x00F0;

// Control notifications.
inline constexpr int BN_CLICKED = 0;
inline constexpr int LBN_SELCHANGE = 1;

// What a dialog is asked to colour.
enum class CtlColor { MsgBox, Edit, ListBox, Button, Dialog, ScrollBar, Static };

// File-dialog flags.
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x00000004;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x00001000;

}  // namespace qv::ui
