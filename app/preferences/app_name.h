// The application's name: the main window's caption, the title of its message boxes and the
// section of the ini file.
#pragma once

namespace qv {

inline constexpr char appName[] = "Quorvel";

}  // namespace qv
