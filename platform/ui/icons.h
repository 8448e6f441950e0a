// Icons of the program's resources as toolkit icons.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "resource_types.h"

namespace qv::ui {

QIcon makeIcon(const IconResource& icon);
// The picture closest to `size` pixels, scaled to it when no picture has that size.
QPixmap iconPixmap(const IconResource& icon, int size);

}  // namespace qv::ui
