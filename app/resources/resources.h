// The program's resources: dialog templates 200 (main), 180 (about), 220 (statistics), 150
// (lexicon editor), 160 (preferences) and the input template, menu 120 and the icon "Icon1".
#pragma once

#include "resource_ids.h"
#include "resource_types.h"

namespace qv::res {

const ui::ResourceModule& applicationResources();
const ui::IconResource& applicationIcon();

}  // namespace qv::res
