// The application's name: the main window's caption, the title of its message boxes and the
// section of the ini file.
#pragma once

namespace qv {

inline constexpr char appName[] = "Quorvel";
// The application's version, shown in the About dialog and by the command-line checker.
inline constexpr char appVersion[] = "1.2";

}  // namespace qv
