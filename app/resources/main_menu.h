// The main dialog's menu bar.
#pragma once

#include "resource_types.h"

namespace qv::res {

const ui::MenuTemplate& mainMenuTemplate();

}  // namespace qv::res
