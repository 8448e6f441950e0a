#include "application.h"

#include <QApplication>

#include "dialog.h"
#include "latin1.h"

namespace qv::ui {

// The toolkit's application object, when this Application had to start it.
struct ToolkitSession {
    std::unique_ptr<QApplication> application;
};

namespace {
const ResourceModule* currentModule = nullptr;
const ResourceModule kNoResources{};
Application* currentApplication = nullptr;
}  // namespace

void setResourceModule(const ResourceModule& module) {
    currentModule = &module;
}

const ResourceModule& resourceModule() {
    return currentModule != nullptr ? *currentModule : kNoResources;
}

Application::Application(std::string_view name, int& argc, char** argv)
    : name_(name), toolkit_(std::make_unique<ToolkitSession>()) {
    if (QApplication::instance() == nullptr) {
        toolkit_->application = std::make_unique<QApplication>(argc, argv);
    }
    // The program ends when its main window is destroyed, not when the last window closes (a
    // message box shown before the main window appears is the last window for a moment).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(toQt(name));
    currentApplication = this;
}

Application::~Application() {
    mainWindow_.reset();
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

Application* Application::current() {
    return currentApplication;
}

void Application::setMainWindow(std::unique_ptr<Dialog> window) {
    mainWindow_ = std::move(window);
}

bool Application::initInstance() {
    initMainWindow();
    if (mainWindow_ == nullptr || !mainWindow_->create()) {
        status_ = kMainWindowFailed;
        return false;
    }
    mainWindow_->showNormal();
    return true;
}

int Application::run() {
    if (!initInstance()) {
        return status_;
    }
    looping_ = true;
    status_ = QApplication::exec();
    looping_ = false;
    return status_;
}

void Application::mainWindowDestroyed() {
    if (looping_) {
        QApplication::exit(0);
    }
}

}  // namespace qv::ui
