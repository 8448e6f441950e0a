// The main window of the layer's tests: counts what its handlers hear.
#pragma once

#include <string>
#include <vector>

#include "controls.h"
#include "dialog.h"
#include "resource_types.h"
#include "test_resources.h"

namespace qvtest {

// The colours ctlColor returns, with kBlack, for dialog, static and button parts when colorFace is
// set.
inline constexpr qv::ui::Rgb kFace{192, 192, 192};
inline constexpr qv::ui::Rgb kBlack{0, 0, 0};
// The length passed to lineEdit, matching the header's note of 11.
inline constexpr int kLineEditLength = 11;

class TestWindow : public qv::ui::Dialog {
  public:
    // The wrappers bind the template's controls, and the handlers only count, so tests can read
    // the counters after driving the window.
    TestWindow()
        : Dialog(nullptr, kMainTemplate),
          lineEdit(*this, kLineEdit, kLineEditLength),
          list(*this, kList),
          multiEdit(*this, kMultiEdit, 1025),
          label(*this, kLabel, 20),
          check(*this, kCheck),
          defaultButton(*this, kDefaultButton) {
        onButton(kFirstButton, [this] { ++firstPresses; });
        onButton(kDefaultButton, [this] { ++defaultPresses; });
        onNotify(kList, qv::ui::LBN_SELCHANGE, [this] { ++selectionChanges; });
        onCommand(kCommandOpen, [this] { ++opens; });
        // Quit closes the window through closeWindow without passing a result.
        onCommand(kCommandQuit, [this] { closeWindow(); });
    }

    qv::ui::Edit lineEdit;
    qv::ui::ListBox list;
    qv::ui::Edit multiEdit;
    qv::ui::Static label;
    qv::ui::CheckBox check;
    qv::ui::Button defaultButton;

    int firstPresses = 0;
    int defaultPresses = 0;
    int selectionChanges = 0;
    int opens = 0;
    // Switches the tests set: greyOpen disables Open the next time the File pop-up opens,
    // colorFace turns on the custom colours, and closeInSetup closes the window from within
    // setupWindow.
    bool greyOpen = false;
    bool colorFace = false;
    bool closeInSetup = false;
    std::vector<int> popupsOpened;
    std::vector<std::string> dropped;

  protected:
    void setupWindow() override {
        if (closeInSetup) {
            closeWindow();
        }
    }
    void getWindowClass(qv::ui::WindowClass& windowClass) const override {
        windowClass.icon = qv::ui::findIcon(testResources(), kTestIconName);
    }
    std::optional<qv::ui::ControlColors> ctlColor(qv::ui::CtlColor kind) override {
        using qv::ui::CtlColor;
        if (colorFace &&
            (kind == CtlColor::Dialog || kind == CtlColor::Static || kind == CtlColor::Button)) {
            return qv::ui::ControlColors{kFace, kBlack};
        }
        return std::nullopt;
    }
    // Records each pop-up by its position. Only position 0 updates the Open item, and it does so
    // every time it opens, so a change to greyOpen takes effect on the next opening.
    void initMenuPopup(int position, bool) override {
        popupsOpened.push_back(position);
        if (position == 0) {
            enableMenuItem(kCommandOpen, !greyOpen);
        }
    }
    // Keeps only the paths of the most recent drop.
    void dropFiles(const std::vector<std::string>& paths) override { dropped = paths; }
};

}  // namespace qvtest
