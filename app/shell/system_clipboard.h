// The clipboard documents use in the running program: the system clipboard of the windowing
// layer.
#pragma once

#include "clipboard.h"

namespace qv {

// The one system clipboard object of the program.
Clipboard& systemClipboard();

}  // namespace qv
