// Runs the windowing layer's tests with the toolkit started once, on the offscreen platform.
#include <gtest/gtest.h>

#include "application.h"
#include "dialog_driver.h"
#include "test_resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qv::ui::testing::ToolkitForTests toolkit(argc, argv);
    qv::ui::setResourceModule(qvtest::testResources());
    return RUN_ALL_TESTS();
}
