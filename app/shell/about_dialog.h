// The about box: the application's version and the engine library's version.
#pragma once

#include "bounded_string.h"
#include "controls.h"
#include "dialog.h"

namespace qv {

class AboutDialog : public ui::Dialog {
  public:
    AboutDialog(ui::Dialog* parent, const BoundedString& appVersion,
                const BoundedString& engineVersion);

  protected:
    void setupWindow() override;

  private:
    BoundedString appVersion_;
    BoundedString engineVersion_;
    ui::Static appVersionField_;
    ui::Static engineVersionField_;
};

}  // namespace qv
