// The cursor shown over the program's windows.
#pragma once

namespace qv::ui {

enum class Cursor { Arrow, Wait };

// Makes `cursor` the cursor and returns the one it replaces.
Cursor setCursor(Cursor cursor);
Cursor currentCursor();

}  // namespace qv::ui
