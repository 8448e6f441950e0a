// The Preferences dialog: the six options of the running Preferences as check boxes. OK stores
// them and writes the ini file at once; Cancel changes nothing. The lexicon file names are not
// shown here.
#pragma once

#include <array>
#include <cstddef>

#include "controls.h"
#include "dialog.h"
#include "preferences.h"

namespace qv {

class PreferencesDialog : public ui::Dialog {
  public:
    // Reads from and writes to `preferences`, which must outlive the dialog; keeps no copy.
    PreferencesDialog(ui::Dialog* parent, Preferences& preferences);

  protected:
    // Checks each box whose option is on (any value but 0).
    void setupWindow() override;

  private:
    void ok();

    static constexpr std::size_t kOptionCount = 6;
    struct Option {
        ui::CheckBox box;
        std::int16_t Preferences::*field;
    };

    Preferences& preferences_;
    std::array<Option, kOptionCount> options_;
};

}  // namespace qv
