// The application object: makes the main dialog as the program's main window.
#pragma once

#include <string_view>

#include "app_context.h"
#include "application.h"

namespace qv {

class MainApplication : public ui::Application {
  public:
    // `context` is filled by start-up before run and must outlive the object.
    MainApplication(std::string_view name, int& argc, char** argv, AppContext& context);

  protected:
    void initMainWindow() override;

  private:
    AppContext& context_;
};

// The program: the application object, the preferences, the three word lists, then the main
// window and its message loop, in that order. The program's exit status.
int runQuorvapp(int& argc, char** argv);

}  // namespace qv
