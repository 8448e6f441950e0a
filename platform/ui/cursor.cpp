/*
 * Keeps the choice in a file-level variable. A change to Wait pushes the toolkit's wait override
 * cursor and any other change restores it; with no change, or no application, only the variable
 * moves.
 */
#include "cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace qv::ui {

namespace {
Cursor current = Cursor::Arrow;
}  // namespace

Cursor setCursor(Cursor cursor) {
    const Cursor previous = current;
    if (cursor == previous || QGuiApplication::instance() == nullptr) {
        current = cursor;
        return previous;
    }
    if (cursor == Cursor::Wait) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
    current = cursor;
    return previous;
}

Cursor currentCursor() {
    return current;
}

}  // namespace qv::ui
