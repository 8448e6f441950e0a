// The application object: start-up of the main window, the message loop and its end, and the
// wait cursor.
#include <gtest/gtest.h>

#include <QTimer>

#include "application.h"
#include "cursor.h"
#include "dialog_driver.h"
#include "latin1.h"
#include "test_window.h"

namespace qvtest {
namespace {

using namespace qv::ui;
using namespace qv::ui::testing;

// Gives initMainWindow a TestWindow, passing on closeInSetup so the window can shut itself down
// while being set up.
class TestApplication : public Application {
  public:
    TestApplication(int& argc, char** argv, bool closeInSetup)
        : Application("Test", argc, argv), closeInSetup_(closeInSetup) {}

  protected:
    void initMainWindow() override {
        auto window = std::make_unique<TestWindow>();
        window->closeInSetup = closeInSetup_;
        setMainWindow(std::move(window));
    }

  private:
    bool closeInSetup_;
};

// argc is taken by reference, so it lives in static storage for as long as any application object
// built from it.
int argc = 1;
char name[] = "application_test";
char* argv[] = {name, nullptr};

TEST(ApplicationTest, LoopRunsUntilTheMainWindowIsDestroyed) {
    TestApplication application(argc, argv, false);
    EXPECT_EQ(Application::current(), &application);
    // A zero-delay timer fires only once run() has started the loop, so these checks and the Quit
    // command run inside it.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(application.mainWindow(), nullptr);
        EXPECT_TRUE(application.mainWindow()->isVisible());
        chooseMenuItem(*application.mainWindow(), kCommandQuit);
    });
    EXPECT_EQ(application.run(), 0);
    // mainWindow() still returns the object after the loop, but it no longer has a window.
    EXPECT_FALSE(application.mainWindow()->isWindow());
    processEvents();
}

TEST(ApplicationTest, MainWindowClosedDuringSetUpEndsWithoutALoop) {
    TestApplication application(argc, argv, true);
    // A main window closed during setup makes run() return kMainWindowFailed without entering the
    // loop.
    EXPECT_EQ(application.run(), Application::kMainWindowFailed);
    EXPECT_FALSE(application.mainWindow()->isWindow());
    processEvents();
}

TEST(CursorTest, SetCursorHandsBackTheCursorItReplaces) {
    // Assumes the arrow cursor at start; setCursor returns the cursor it replaced, so passing that
    // back restores it.
    ASSERT_EQ(currentCursor(), Cursor::Arrow);
    const Cursor saved = setCursor(Cursor::Wait);
    EXPECT_EQ(saved, Cursor::Arrow);
    EXPECT_EQ(currentCursor(), Cursor::Wait);
    EXPECT_EQ(setCursor(saved), Cursor::Wait);
    EXPECT_EQ(currentCursor(), Cursor::Arrow);
}

TEST(Latin1Test, CharactersOutsideLatin1ComeBackAsQuestionMarks) {
    // A Latin-1 byte above 127 round-trips; a character outside Latin-1 given in UTF-8 and a NUL
    // each become '?'; a length of 3 keeps three characters.
    EXPECT_EQ(fromQt(toQt("caf\xE9")), "caf\xE9");
    EXPECT_EQ(fromQt(QString::fromUtf8("\xE2\x82\xAC 5")), "? 5");
    EXPECT_EQ(fromQt(QString(QChar(0)) + QStringLiteral("a")), "?a");
    EXPECT_EQ(fromQt(QStringLiteral("abcdef"), 3), "abc");
}

}  // namespace
}  // namespace qvtest
