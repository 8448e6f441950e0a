// Runs the shell's tests with the toolkit started once, on the offscreen platform, and the
// program's own resources.
#include <gtest/gtest.h>

#include "application.h"
#include "dialog_driver.h"
#include "resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qv::ui::testing::ToolkitForTests toolkit(argc, argv);
    qv::ui::setResourceModule(qv::res::applicationResources());
    return RUN_ALL_TESTS();
}
