/*
 * Shows the application's and the engine's version strings in two static fields of at most five
 * characters each. The strings are copied at construction and written into the fields in
 * setupWindow, once the controls exist; OK closes the box.
 */
#include "about_dialog.h"

#include "resource_ids.h"

namespace qv {

namespace {
constexpr int kVersionLength = 5;
}  // namespace

AboutDialog::AboutDialog(ui::Dialog* parent, const BoundedString& appVersion,
                         const BoundedString& engineVersion)
    : Dialog(parent, res::kAboutDialogId),
      appVersion_(appVersion),
      engineVersion_(engineVersion),
      appVersionField_(*this, res::kAboutAppVersionText, kVersionLength),
      engineVersionField_(*this, res::kAboutEngineVersionText, kVersionLength) {
    onButton(res::kAboutOkButton, [this] { closeWindow(); });
}

void AboutDialog::setupWindow() {
    appVersionField_.setText(appVersion_.chars());
    engineVersionField_.setText(engineVersion_.chars());
}

}  // namespace qv
