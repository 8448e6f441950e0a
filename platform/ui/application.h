// The application object: starts the toolkit, holds the program's resources and its main
// window, and runs the message loop until the main window is gone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "resource_types.h"

namespace qv::ui {

class Dialog;
struct ToolkitSession;

// The program's resources, which windows name by id. Set once, before the first window is made.
void setResourceModule(const ResourceModule& module);
const ResourceModule& resourceModule();

class Application {
  public:
    // The status of a program whose main window could not be made or did not survive its
    // set-up.
    static constexpr int kMainWindowFailed = 1;

    // Starts the toolkit unless it already runs (a test starts it once for many windows).
    // `argc` and `argv` must outlive the object; they are handed to the toolkit only.
    Application(std::string_view name, int& argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Makes the main window (initMainWindow), creates and shows it, then runs the message loop
    // until it is destroyed. The program's status: 0 after a normal end.
    int run();
    // The first half of run: makes, creates and shows the main window. False when there is no
    // main window afterwards.
    bool initInstance();

    Dialog* mainWindow() const { return mainWindow_.get(); }
    const std::string& name() const { return name_; }
    int status() const { return status_; }

    // The application object of this process, or null.
    static Application* current();
    // Called by the layer when the main window has been destroyed: ends the message loop.
    void mainWindowDestroyed();

  protected:
    // Makes the main window object and hands it to setMainWindow.
    virtual void initMainWindow() = 0;
    void setMainWindow(std::unique_ptr<Dialog> window);

  private:
    std::string name_;
    std::unique_ptr<ToolkitSession> toolkit_;
    std::unique_ptr<Dialog> mainWindow_;
    int status_ = 0;
    bool looping_ = false;
};

}  // namespace qv::ui
