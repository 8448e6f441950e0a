// A main dialog on real widgets with its own preferences, word lists and files in a fresh
// directory, every modal interaction scripted.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app_context.h"
#include "dialog_driver.h"
#include "mainwin.h"
#include "resources.h"
#include "scripted_modals.h"
#include "temp_dir.h"

namespace qvtest {

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() {
        // No ini file: the preferences start from their defaults.
        setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        context.preferences = std::make_unique<qv::Preferences>();
        context.preferences->userLexFileName = dir.file("userlex.txt").c_str();
        context.preferences->suppLexFileName = dir.file("supplex.txt").c_str();
        context.preferences->exclLexFileName = dir.file("excllex.txt").c_str();
    }

    ~ShellTest() override {
        window.reset();
        qv::ui::testing::processEvents();
    }

    // Makes the word lists and the window, and runs its set-up.
    qv::MainDialog& open() {
        const qv::Preferences& preferences = *context.preferences;
        context.userLexicon = std::make_unique<qv::WordList>(preferences.userLexFileName);
        context.supplementalLexicon = std::make_unique<qv::WordList>(preferences.suppLexFileName);
        context.exclusionLexicon = std::make_unique<qv::WordList>(preferences.exclLexFileName);
        window = std::make_unique<qv::MainDialog>(context);
        EXPECT_TRUE(window->create());
        return *window;
    }

    // Writes `text` to `name` in the test's directory and checks it through File > Check.
    std::string checkText(const std::string& name, const std::string& text) {
        const std::string path = dir.file(name);
        writeFile(path, text);
        script.chooseFile(path);
        EXPECT_TRUE(qv::ui::testing::chooseMenuItem(*window, qv::res::kCmFileCheck));
        return path;
    }

    std::string shown(int controlId) const { return window->controlText(controlId, 4096); }
    bool enabled(int controlId) const { return window->isControlEnabled(controlId); }
    bool press(int buttonId) { return qv::ui::testing::click(*window, buttonId); }
    void type(int editId, const std::string& text) {
        qv::ui::testing::typeText(*window, editId, text);
    }
    // The statistics dialog that ends a run: closed with its OK button.
    void expectStatistics() { script.pressInNextDialog(qv::res::kStatOkButton); }

    TempDir dir;
    qv::AppContext context;
    qv::ui::testing::ScriptedModals script;
    std::unique_ptr<qv::MainDialog> window;
};

}  // namespace qvtest
