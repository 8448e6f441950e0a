/*
 * Each control method looks up its widget in the dialog's implementation by id on every call. It
 * does nothing, or returns an empty value, while the window or a widget of the expected kind is
 * missing. Reads are limited to bufferSize - 1 characters, and list box changes made by the
 * program run with the widget's signals blocked.
 */
#include "controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "dialog_impl.h"
#include "latin1.h"

namespace qv::ui {

namespace {
// One place of a reader's buffer holds the terminating NUL: a size of 256 allows 255 characters,
// and 0 or a negative size allows 0.
int maxCharsFor(int bufferSize) {
    return bufferSize > 0 ? bufferSize - 1 : 0;
}
}  // namespace

Control::Control(Dialog& parent, int id) : parent_(parent), id_(id) {}

void Control::enable(bool enabled) {
    if (QWidget* widget = parent_.impl().control(id_)) {
        widget->setEnabled(enabled);
    }
}

bool Control::isEnabled() const {
    const QWidget* widget = parent_.impl().control(id_);
    return widget != nullptr && widget->isEnabled();
}

void Control::setFocus() {
    if (QWidget* widget = parent_.impl().control(id_)) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

Static::Static(Dialog& parent, int id, int textLength)
    : Control(parent, id), textLength_(textLength) {}

void Static::setText(std::string_view text) {
    if (auto* label = parent_.impl().controlAs<QLabel>(id_)) {
        label->setText(toQt(text));
    }
}

std::string Static::getText(int bufferSize) const {
    return parent_.controlText(id_, bufferSize);
}

// The limit is kept by id in the implementation's textLimits rather than set on a widget, since
// the control object is made before its window.
Edit::Edit(Dialog& parent, int id, int textLength) : Control(parent, id), textLength_(textLength) {
    // The last place of the text length is the NUL of a reader's buffer.
    parent.impl().textLimits[id] = maxCharsFor(textLength);
}

// Both single-line and multi-line edits are accepted; any other widget at the id, or none, is left
// untouched.
void Edit::setText(std::string_view text) {
    DialogImpl& impl = parent_.impl();
    if (auto* line = impl.controlAs<QLineEdit>(id_)) {
        line->setText(toQt(text));
    } else if (auto* multi = impl.controlAs<QPlainTextEdit>(id_)) {
        multi->setPlainText(toQt(text));
    }
}

std::string Edit::getText(int bufferSize) const {
    return parent_.controlText(id_, bufferSize);
}

void CheckBox::setCheck(bool checked) {
    if (auto* box = parent_.impl().controlAs<QCheckBox>(id_)) {
        box->setChecked(checked);
    }
}

bool CheckBox::getCheck() const {
    const auto* box = parent_.impl().controlAs<QCheckBox>(id_);
    return box != nullptr && box->isChecked();
}

void ListBox::clearList() {
    if (auto* list = parent_.impl().controlAs<QListWidget>(id_)) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
}

int ListBox::addString(std::string_view text) {
    auto* list = parent_.impl().controlAs<QListWidget>(id_);
    if (list == nullptr) {
        return kNoSelection;
    }
    // Signals are blocked so the insertion is not reported to the dialog. The row is read back
    // from the item, because under a sorting template it need not be count - 1.
    const QSignalBlocker quiet(list);
    auto* item = new QListWidgetItem(toQt(text));
    list->addItem(item);
    return list->row(item);
}

int ListBox::getCount() const {
    const auto* list = parent_.impl().controlAs<QListWidget>(id_);
    return list != nullptr ? list->count() : 0;
}

// Out-of-range indexes are refused without moving the current row: with 3 entries, both 3 and -1
// return kNoSelection.
int ListBox::setSelIndex(int index) {
    auto* list = parent_.impl().controlAs<QListWidget>(id_);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return kNoSelection;
    }
    const QSignalBlocker quiet(list);
    list->setCurrentRow(index);
    return index;
}

int ListBox::getSelIndex() const {
    const auto* list = parent_.impl().controlAs<QListWidget>(id_);
    // The toolkit makes an entry current when the list takes the focus, without selecting it:
    // only a selected entry is the user's choice.
    const QListWidgetItem* item = list != nullptr ? list->currentItem() : nullptr;
    return item != nullptr && item->isSelected() ? list->currentRow() : kNoSelection;
}

std::string ListBox::getString(int index, int bufferSize) const {
    const auto* list = parent_.impl().controlAs<QListWidget>(id_);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return {};
    }
    return fromQt(list->item(index)->text(), maxCharsFor(bufferSize));
}

// When nothing is selected, getSelIndex gives kNoSelection, which getString's range check turns
// into an empty string.
std::string ListBox::getSelString(int bufferSize) const {
    return getString(getSelIndex(), bufferSize);
}

}  // namespace qv::ui
