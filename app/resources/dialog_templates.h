// The dialog templates of the program.
#pragma once

#include "resource_types.h"

namespace qv::res {

const ui::DialogTemplate& mainDialogTemplate();
const ui::DialogTemplate& statisticsDialogTemplate();
const ui::DialogTemplate& aboutDialogTemplate();
const ui::DialogTemplate& lexiconEditorTemplate();
const ui::DialogTemplate& preferencesDialogTemplate();
const ui::DialogTemplate& inputDialogTemplate();

}  // namespace qv::res
