/*
 * Shows the six flags of the shared Preferences as check boxes. Each Option ties a box to a
 * pointer to its Preferences member, so setupWindow and ok walk one array. ok stores every box
 * before it writes the ini file, while Cancel closes without touching preferences_.
 */
#include "preferences_dialog.h"

#include "app_name.h"
#include "modal_seam.h"
#include "resource_ids.h"

namespace qv {

// Boxes are bound by control id, so this order need not follow the template's tab order.
PreferencesDialog::PreferencesDialog(ui::Dialog* parent, Preferences& preferences)
    : Dialog(parent, res::kPreferencesDialogId),
      preferences_(preferences),
      options_{
          Option{ui::CheckBox{*this, res::kPrefMixedCaseBox}, &Preferences::reportMixedCase},
          Option{ui::CheckBox{*this, res::kPrefCapWordsBox}, &Preferences::ignoreCapWords},
          Option{ui::CheckBox{*this, res::kPrefNumbersBox}, &Preferences::ignoreWordsWithNumbers},
          Option{ui::CheckBox{*this, res::kPrefDoubledWordsBox}, &Preferences::reportDoubledWords},
          Option{ui::CheckBox{*this, res::kPrefBackupBox}, &Preferences::backupFiles},
          Option{ui::CheckBox{*this, res::kPrefAlwaysSuggestBox}, &Preferences::alwaysSuggest}} {
    onButton(res::kPrefOkButton, [this] { ok(); });
    onButton(res::kPrefCancelButton, [this] { closeWindow(ui::IDCANCEL); });
}

void PreferencesDialog::setupWindow() {
    for (Option& option : options_) {
        option.box.setCheck(preferences_.*option.field != 0);
    }
}

void PreferencesDialog::ok() {
    for (const Option& option : options_) {
        // A checked box stores 1 and a clear one stores 0, so a 5 read from the ini file becomes 1
        // once OK is pressed.
        preferences_.*option.field = option.box.getCheck() ? 1 : 0;
    }
    // The new settings stay in force for this run even when the file could not take them.
    if (preferences_.write() != 0) {
        ui::messageBox(this, "Error saving preferences.", appName, ui::MB_ICONEXCLAMATION);
    }
    closeWindow(ui::IDOK);
}

}  // namespace qv
