// A small resource module for the windowing layer's own tests: a main window with a menu and
// every kind of control, a modal dialog, and the input template.
#pragma once

#include "resource_types.h"

namespace qvtest {

inline constexpr int kMainTemplate = 10;
inline constexpr int kModalTemplate = 20;
inline constexpr int kMissingTemplate = 99;
inline constexpr int kMainMenu = 30;

// Controls of the main test window, in tab order.
inline constexpr int kFirstButton = 101;
inline constexpr int kDefaultButton = 102;
inline constexpr int kLineEdit = 103;   // single line, text length 11 in the tests
inline constexpr int kList = 104;       // no tab stop
inline constexpr int kMultiEdit = 105;  // multi-line, read-only
inline constexpr int kLabel = 106;
inline constexpr int kCheck = 107;
inline constexpr int kLastButton = 108;
inline constexpr int kIconStatic = 109;

// Menu commands: pop-up 0 holds the first two, pop-up 1 the third.
inline constexpr int kCommandOpen = 201;
inline constexpr int kCommandQuit = 202;
inline constexpr int kCommandAbout = 203;

// The modal dialog's own OK button (not IDOK) and its label.
inline constexpr int kModalOk = 301;
inline constexpr int kModalLabel = 302;

inline constexpr char kTestIconName[] = "TestIcon";

const qv::ui::ResourceModule& testResources();

}  // namespace qvtest
