// Modal interactions: the toolkit's message boxes with their styles and answers, modal dialogs
// run from templates, the input dialog, and the scripted seam that tests use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "dialog_driver.h"
#include "input_dialog.h"
#include "scripted_modals.h"
#include "test_window.h"

namespace qvtest {
namespace {

using namespace qv::ui;
using namespace qv::ui::testing;

// A modal dialog whose own OK button closes it with a result of its choice.
class CountingDialog : public Dialog {
  public:
    // Built from the modal template. Its OK handler closes with kOkResult, so execute returns 42
    // rather than IDOK. The label wraps the template's label control with a length of 20.
    explicit CountingDialog(Dialog* parent)
        : Dialog(parent, kModalTemplate), label(*this, kModalLabel, 20) {
        onButton(kModalOk, [this] { closeWindow(kOkResult); });
    }
    static constexpr int kOkResult = 42;
    Static label;

  protected:
    // Replaces the template's "placeholder" text. The tests later find "set up", which proves this
    // ran before the dialog could be seen.
    void setupWindow() override { label.setText("set up"); }
};

// Creates a top-level owner before each test. After each test it shuts the owner down and drains
// the events, so no window outlives the test.
class ModalTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(owner.create()); }
    void TearDown() override {
        owner.shutDownWindow();
        // Delivers the events left by the shutdown now, rather than during the next test.
        processEvents();
    }
    TestWindow owner;
};

// Answers the toolkit's message box that is about to open with `button`, noting what it showed.
struct BoxSeen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    // The standard-button flags as an int, so they can be compared with ORed QMessageBox values.
    int buttons = 0;
};

// The zero-delay timer fires only once an event loop spins, which is inside the message box's own
// modal loop after messageBox has opened it. If no message box is active then, nothing is recorded
// and the fields keep their defaults.
void answerNextBox(QMessageBox::StandardButton button, BoxSeen& seen) {
    QTimer::singleShot(0, [button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->standardButtons());
        box->button(button)->click();
    });
}

TEST_F(ModalTest, ToolkitMessageBoxesKeepStylesAndAnswerWithTheClassicCodes) {
    // One row per style: the classic MB_ flags passed in, the button to press, the icon and button
    // set the box must show, and the classic code messageBox must return.
    struct Case {
        unsigned style;
        QMessageBox::StandardButton press;
        QMessageBox::Icon icon;
        int buttons;
        int answer;
    };
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, QMessageBox::Question, yesNo, IDYES},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, QMessageBox::Question, yesNo, IDNO},
        {MB_ICONSTOP, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, IDOK},
        {MB_ICONEXCLAMATION, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, IDOK},
        {MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, IDOK},
    };
    for (const Case& c : cases) {
        BoxSeen seen;
        // Each case arms its own answer, because a single-shot timer fires only once.
        answerNextBox(c.press, seen);
        EXPECT_EQ(messageBox(&owner, "Text \xE9", "Caption", c.style), c.answer);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.title, QStringLiteral("Caption"));
        // The narrow text arrives read as Latin-1, and the caption arrives unchanged.
        EXPECT_EQ(seen.text, QString::fromLatin1("Text \xE9"));
    }
}

TEST_F(ModalTest, ToolkitFileDialogOffersTheFiltersAndReturnsTheChosenFile) {
    QStringList filtersSeen;
    QString titleSeen;
    // Reaches into the file dialog once its modal loop runs, in the same way that answerNextBox
    // does.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        filtersSeen = dialog->nameFilters();
        titleSeen = dialog->windowTitle();
        dialog->selectFile(QStringLiteral("/etc/hostname"));
        static_cast<QDialog*>(dialog)->accept();  // the OK of a file dialog
    });
    OpenFileName request;
    request.filters = {{"Text Files (*.TXT)", "*.txt"}, {"All Files (*.*)", "*.*"}};
    request.title = "Check File";
    request.flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    request.defaultExtension = "*";
    ASSERT_TRUE(getOpenFileName(&owner, request));
    EXPECT_EQ(request.file, "/etc/hostname");
    EXPECT_EQ(titleSeen, QStringLiteral("Check File"));
    // Each filter's description is joined with its pattern in parentheses, so "Text Files (*.TXT)"
    // and "*.txt" become "Text Files (*.TXT) (*.txt)".
    EXPECT_EQ(filtersSeen, (QStringList{QStringLiteral("Text Files (*.TXT) (*.txt)"),
                                        QStringLiteral("All Files (*.*) (*.*)")}));
}

TEST_F(ModalTest, ToolkitModalLoopEndsWithTheResultGiven) {
    CountingDialog dialog(&owner);
    bool sawSetUp = false;
    QTimer::singleShot(0, [&] {
        // Read while the dialog is still open, after setupWindow has run.
        sawSetUp = dialog.controlText(kModalLabel, 20) == "set up";
        click(dialog, kModalOk);
    });
    EXPECT_EQ(dialog.execute(), CountingDialog::kOkResult);
    EXPECT_TRUE(sawSetUp);
    // Once the modal loop has ended, the dialog's window no longer exists.
    EXPECT_FALSE(dialog.isWindow());
}

TEST_F(ModalTest, EscapeCancelsAModalDialog) {
    CountingDialog dialog(&owner);
    QTimer::singleShot(0, [&] { pressKey(dialog, Key::Escape); });
    // Escape ends the dialog with IDCANCEL even though its template has no control with that id.
    EXPECT_EQ(dialog.execute(), IDCANCEL);
}

TEST_F(ModalTest, ScriptRunsInsideTheDialogAndRecordsWhatItShowed) {
    ScriptedModals script;
    // Steps are queued before the dialog runs, and the next matching modal takes them in order.
    script.pressInNextDialog(kModalOk);
    CountingDialog dialog(&owner);
    EXPECT_EQ(dialog.execute(), CountingDialog::kOkResult);
    ASSERT_EQ(script.dialogs().size(), 1u);
    const Interaction shown = script.dialogs()[0];
    EXPECT_EQ(shown.templateId, kModalTemplate);
    EXPECT_EQ(shown.caption, "Modal");
    // Control texts are captured while the step runs, which is after setupWindow.
    EXPECT_EQ(shown.controlTexts.at(kModalLabel), "set up");
    EXPECT_EQ(shown.result, CountingDialog::kOkResult);
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(ModalTest, ScriptAnswersQuestionsInOrderAndReportsWhatWasNotScripted) {
    ScriptedModals script;
    // Only the yes/no question takes this answer. The information box that follows has only OK, so
    // it is answered OK without using a step and without a report.
    script.answer(IDYES);
    EXPECT_EQ(messageBox(&owner, "Sure?", "Q", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(messageBox(&owner, "Note", "Q", MB_ICONINFORMATION), IDOK);
    EXPECT_TRUE(script.problems().empty());

    // An unscripted question is answered No and reported.
    EXPECT_EQ(messageBox(&owner, "Again?", "Q", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(script.problems().size(), 1u);

    // A step of another kind is not used for a question, and is reported as unused.
    script.chooseFile("/tmp/x");
    EXPECT_EQ(messageBox(&owner, "Third?", "Q", MB_YESNO | MB_ICONQUESTION), IDNO);
    // Goes from one to three. The unanswered question and the file step it could not use add one
    // problem each.
    EXPECT_EQ(script.problems().size(), 3u);

    // All four boxes are logged, including the note at index 1 that used no step.
    ASSERT_EQ(script.messages().size(), 4u);
    EXPECT_EQ(script.messages()[1].text, "Note");
    EXPECT_EQ(script.messages()[1].style, MB_ICONINFORMATION);
}

TEST_F(ModalTest, ScriptedFileDialogChoosesOrCancels) {
    ScriptedModals script;
    script.chooseFile("/tmp/chosen.txt");
    script.cancelFileDialog();
    OpenFileName request;
    request.title = "Pick";
    ASSERT_TRUE(getOpenFileName(&owner, request));
    EXPECT_EQ(request.file, "/tmp/chosen.txt");
    OpenFileName second;
    // The cancel step makes getOpenFileName return false and leaves the file empty.
    EXPECT_FALSE(getOpenFileName(&owner, second));
    EXPECT_TRUE(second.file.empty());
    EXPECT_EQ(script.log()[0].fileRequest.title, "Pick");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(ModalTest, ScriptedDialogLeftOpenIsCancelledAndReported) {
    ScriptedModals script;
    // A step that closes nothing leaves the dialog open. The script then ends it with IDCANCEL and
    // reports it as a problem.
    script.inNextDialog([](Dialog&) {});
    CountingDialog dialog(&owner);
    EXPECT_EQ(dialog.execute(), IDCANCEL);
    EXPECT_EQ(script.problems().size(), 1u);
}

TEST_F(ModalTest, InputDialogHandsBackWhatWasTypedWithinItsBuffer) {
    // A buffer of 26 hands back at most 25 characters, so the 30 characters typed come back cut to
    // 25.
    constexpr int kBuffer = 26;
    ScriptedModals script;
    // Three steps for the three dialogs, taken in order. The last one cancels from inside the
    // dialog with Escape.
    script.typeInNextDialog(kInputEditId, std::string(30, 'w'), IDOK);
    script.typeInNextDialog(kInputEditId, "discarded", IDCANCEL);
    script.inNextDialog([](Dialog& dialog) { pressKey(dialog, Key::Escape); });

    std::string text;
    InputDialog first(&owner, "Quorvel", "Enter the word to check:", text, kBuffer);
    EXPECT_EQ(first.execute(), IDOK);
    EXPECT_EQ(text, std::string(25, 'w'));

    std::string kept = "before";
    InputDialog second(&owner, "Quorvel", "Prompt", kept, kBuffer);
    EXPECT_EQ(second.execute(), IDCANCEL);
    // A cancelled dialog leaves the caller's string untouched, even though "discarded" was typed.
    EXPECT_EQ(kept, "before");
    InputDialog third(&owner, "Quorvel", "Prompt", kept, kBuffer);
    EXPECT_EQ(third.execute(), IDCANCEL);

    ASSERT_EQ(script.dialogs().size(), 3u);
    EXPECT_EQ(script.dialogs()[0].caption, "Quorvel");
    EXPECT_EQ(script.dialogs()[0].controlTexts.at(kInputPromptId), "Enter the word to check:");
    // The edit starts out holding the caller's string.
    EXPECT_EQ(script.dialogs()[1].controlTexts.at(kInputEditId), "before");
    EXPECT_TRUE(script.problems().empty());
}

}  // namespace
}  // namespace qvtest
