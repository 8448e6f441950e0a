// Where the program's help document is: beside the program in the build tree, else in the data
// directory of the installed program.
#pragma once

#include <string>

namespace qv {

// The help document's name, without a directory.
inline constexpr char kHelpFileName[] = "quorvapp.hlp";

// The first place that holds the help file; when none does, the installed place, so that the
// help window names where it looked.
std::string findHelpFile();

}  // namespace qv
