#include "main_application.h"

#include "app_name.h"
#include "mainwin.h"
#include "resources.h"

namespace qv {

MainApplication::MainApplication(std::string_view name, int& argc, char** argv, AppContext& context)
    : Application(name, argc, argv), context_(context) {}

void MainApplication::initMainWindow() {
    setMainWindow(std::make_unique<MainDialog>(context_));
}

int runQuorvapp(int& argc, char** argv) {
    ui::setResourceModule(res::applicationResources());
    // Declared first so that it outlives the application object and its windows.
    AppContext context;
    MainApplication application(appName, argc, argv, context);
    // The preferences name the word lists' files, so they come first; both must exist before
    // the main window, whose checker reads them.
    context.preferences = std::make_unique<Preferences>();
    context.userLexicon = std::make_unique<WordList>(context.preferences->userLexFileName);
    context.supplementalLexicon = std::make_unique<WordList>(context.preferences->suppLexFileName);
    context.exclusionLexicon = std::make_unique<WordList>(context.preferences->exclLexFileName);
    return application.run();
}

}  // namespace qv
