// The main dialog on real widgets: set-up, the menu and its greying, Escape, and a file checked
// from the menu to the end of its run with every answer a user can give.
#include <filesystem>

#include "shell_fixture.h"

namespace qvtest {
namespace {

using namespace qv::res;
using qv::ui::IDNO;
using qv::ui::IDYES;
using qv::ui::MB_ICONEXCLAMATION;
using qv::ui::MB_ICONINFORMATION;
using qv::ui::MB_ICONQUESTION;
using qv::ui::MB_YESNO;
namespace drive = qv::ui::testing;

// The nine action buttons of the main window; expectIdle requires every one of them to be
// disabled.
constexpr int kAllButtons[] = {kStopButton,     kIgnoreButton,     kIgnoreAllButton,
                               kReplaceButton,  kReplaceAllButton, kUndoButton,
                               kAddToLexButton, kRecheckButton,    kSuggestButton};

class MainDialogTest : public ShellTest {
  protected:
    // Checks the window's idle state: plain caption, no active run, no document, empty word count
    // and percent fields, and all kAllButtons disabled. Used both after setup and after a run has
    // ended.
    void expectIdle() {
        EXPECT_EQ(window->caption(), "Quorvel");
        EXPECT_FALSE(window->checking());
        EXPECT_EQ(window->document(), nullptr);
        EXPECT_EQ(shown(kWordCountText), "");
        EXPECT_EQ(shown(kPercentText), "");
        for (const int button : kAllButtons) {
            EXPECT_FALSE(enabled(button)) << "button " << button;
        }
    }
};

// A freshly opened window is idle and shows the five top-level menus. Ignore is the default
// button, which is what makes Enter ignore a word elsewhere. Nothing has been logged yet.
TEST_F(MainDialogTest, SetUpShowsAnIdleWindowWithEmptiedFields) {
    open();
    expectIdle();
    EXPECT_EQ(drive::windowClassName(*window), "Quorvapp");
    EXPECT_TRUE(drive::hasWindowIcon(*window));
    EXPECT_EQ(drive::menuBarTexts(*window),
              (std::vector<std::string>{"&File", "&Check", "&Options", "&Lexicon", "&Help"}));
    EXPECT_EQ(shown(kMisspelledText), "");
    EXPECT_EQ(shown(kContextEdit), "");
    EXPECT_EQ(shown(kCorrectionEdit), "");
    EXPECT_TRUE(drive::listEntries(*window, kSuggestionList).empty());
    EXPECT_EQ(shown(kIgnoreButton), "&Ignore");
    EXPECT_TRUE(drive::isDefaultButton(*window, kIgnoreButton));
    EXPECT_TRUE(script.log().empty());
}

// Dark system colours are switched on before open(). This proves that the face and labels use a
// fixed grey of 192,192,192, while the edits and the list take the system base colour. The
// coordinates are points inside the window. Dark colours are switched off again at the end so
// later tests start with the defaults.
TEST_F(MainDialogTest, FaceLabelsAndButtonsAreLightGreyWhileEditsAndListKeepSystemColours) {
    drive::useDarkSystemColors(true);
    open();
    const qv::ui::Rgb grey{192, 192, 192};
    const qv::ui::Rgb systemBase{0x10, 0x10, 0x10};
    EXPECT_EQ(drive::colorAt(*window, 2, 2), grey);           // the face
    EXPECT_EQ(drive::colorAt(*window, 5, 41), grey);          // inside "Misspelled word:"
    EXPECT_EQ(drive::colorAt(*window, 100, 20), systemBase);  // the context edit
    EXPECT_EQ(drive::colorAt(*window, 100, 56), systemBase);  // the correction edit
    EXPECT_EQ(drive::colorAt(*window, 60, 150), systemBase);  // the suggestion list
    drive::useDarkSystemColors(false);
}

// Escape, with focus in the correction edit, must neither close the dialog nor end the run.
// processEvents lets the key be handled before the state is read.
TEST_F(MainDialogTest, EscapeLeavesTheMainWindowOpen) {
    open();
    checkText("letter.txt", "A sentnce here.\n");
    ASSERT_EQ(shown(kMisspelledText), "sentnce");
    drive::setFocus(*window, kCorrectionEdit);
    drive::pressKey(*window, drive::Key::Escape);
    drive::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown(kMisspelledText), "sentnce");
    EXPECT_TRUE(window->checking());
}

// With alwaysSuggest off, the correction edit is empty. Enter fires the default Ignore button, so
// the display moves from "sentnce" on to "wurd".
TEST_F(MainDialogTest, EnterIgnoresTheWordOnDisplay) {
    context.preferences->alwaysSuggest = 0;
    open();
    checkText("letter.txt", "One sentnce and one wurd.\n");
    drive::setFocus(*window, kCorrectionEdit);
    drive::pressKey(*window, drive::Key::Enter);
    EXPECT_EQ(shown(kMisspelledText), "wurd");
}

// chooseMenuItem returns false for a greyed item. After Stop ends the run, Check File is enabled
// again.
TEST_F(MainDialogTest, CheckItemsAreGreyDuringARunAndTheOthersStayAvailable) {
    open();
    ASSERT_TRUE(drive::openMenuPopup(*window, kFilePopup));
    EXPECT_TRUE(window->isMenuItemEnabled(kCmFileCheck));
    checkText("letter.txt", "A sentnce here.\n");
    ASSERT_TRUE(window->checking());
    // Opens each of the five top-level popups, indices 0 to 4, before item states are read.
    for (int popup = 0; popup < 5; ++popup) {
        drive::openMenuPopup(*window, popup);
    }
    for (const int greyed : {kCmFileCheck, kCmCheckFile, kCmCheckClipboard, kCmCheckWord}) {
        EXPECT_FALSE(window->isMenuItemEnabled(greyed)) << greyed;
    }
    for (const int available : {kCmExit, kCmPreferences, kCmUserLexicon, kCmSupplementalLexicon,
                                kCmExclusionLexicon, kCmHelpIndex, kCmHelpSearch, kCmAbout}) {
        EXPECT_TRUE(window->isMenuItemEnabled(available)) << available;
    }
    EXPECT_FALSE(drive::chooseMenuItem(*window, kCmCheckFile));

    press(kStopButton);
    drive::openMenuPopup(*window, kCheckPopup);
    EXPECT_TRUE(window->isMenuItemEnabled(kCmCheckFile));
}

// The word count includes the word on display: "sentnce" is the fourth word of "This is a
// sentnce", giving "4". With alwaysSuggest on, the first suggestion also fills the correction box.
TEST_F(MainDialogTest, MisspelledWordArrivesWithSuggestionsAndItsSentence) {
    open();
    checkText("letter.txt", "This is a sentnce with an error.\n");
    EXPECT_EQ(window->caption(), "Quorvel - letter.txt");
    EXPECT_EQ(shown(kMisspelledText), "sentnce");
    EXPECT_NE(shown(kContextEdit).find("This is a sentnce with an error."), std::string::npos);
    EXPECT_EQ(shown(kWordCountText), "4");
    EXPECT_EQ(shown(kPercentText).back(), '%');
    const std::vector<std::string> suggestions = drive::listEntries(*window, kSuggestionList);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), "sentence");
    EXPECT_EQ(shown(kCorrectionEdit), "sentence");
    // alwaysSuggest is on: the Suggest button has nothing more to give; nothing to undo yet.
    EXPECT_FALSE(enabled(kSuggestButton));
    EXPECT_FALSE(enabled(kUndoButton));
    for (const int button : {kStopButton, kIgnoreButton, kIgnoreAllButton, kReplaceButton,
                             kReplaceAllButton, kAddToLexButton, kRecheckButton}) {
        EXPECT_TRUE(enabled(button)) << button;
    }

    // Picking another suggestion puts it into the correction box.
    if (suggestions.size() > 1) {
        ASSERT_TRUE(drive::selectListEntry(*window, kSuggestionList, 1));
        EXPECT_EQ(shown(kCorrectionEdit), suggestions[1]);
    }
}

// The first "sentnce" is replaced by hand. Replace All on "wurd" also changes the later "wurd".
// The second "sentnce" is replaced with the pre-filled first suggestion. The file is written only
// when the run ends, and the .bak file keeps the original text. The statistics count nine words
// and two sentences.
TEST_F(MainDialogTest, ReplaceAndReplaceAllCorrectTheFileWhenTheRunEnds) {
    open();
    expectStatistics();
    const std::string path =
        checkText("letter.txt", "A sentnce, a wurd and a wurd. Another sentnce.\n");
    ASSERT_EQ(shown(kMisspelledText), "sentnce");
    type(kCorrectionEdit, "sentence");
    ASSERT_TRUE(press(kReplaceButton));
    ASSERT_EQ(shown(kMisspelledText), "wurd");
    EXPECT_TRUE(enabled(kUndoButton));
    type(kCorrectionEdit, "word");
    ASSERT_TRUE(press(kReplaceAllButton));
    // The second "wurd" was replaced silently; the second "sentnce" stops again.
    ASSERT_EQ(shown(kMisspelledText), "sentnce");
    ASSERT_TRUE(press(kReplaceButton));  // the first suggestion, "sentence"

    EXPECT_EQ(readFile(path), "A sentence, a word and a word. Another sentence.\n");
    // Backups are kept by default.
    EXPECT_EQ(readFile(dir.file("letter.bak")), "A sentnce, a wurd and a wurd. Another sentnce.\n");
    ASSERT_EQ(script.dialogs().size(), 1u);
    EXPECT_EQ(script.dialogs()[0].templateId, kStatisticsDialogId);
    EXPECT_EQ(script.dialogs()[0].controlTexts.at(kStatNameText), "letter.txt");
    EXPECT_EQ(script.dialogs()[0].controlTexts.at(kStatWordsText), "9");
    EXPECT_EQ(script.dialogs()[0].controlTexts.at(kStatSentencesText), "2");
    EXPECT_TRUE(script.problems().empty());
    expectIdle();
}

// With alwaysSuggest off, the correction box starts empty. Both Replace and Replace All warn and
// keep the error on display. clearLog resets the log between loop passes so that index 0 is always
// the current message. Stop then leaves the file unchanged.
TEST_F(MainDialogTest, ReplaceWithAnEmptyBoxIsRefusedAndTheErrorStays) {
    context.preferences->alwaysSuggest = 0;
    open();
    const std::string path = checkText("letter.txt", "A sentnce here.\n");
    ASSERT_EQ(shown(kCorrectionEdit), "");
    for (const int button : {kReplaceButton, kReplaceAllButton}) {
        ASSERT_TRUE(press(button));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].text, "Select or enter a replacement word.");
        EXPECT_EQ(script.messages()[0].caption, "Quorvel");
        EXPECT_EQ(script.messages()[0].style, MB_ICONEXCLAMATION);
        EXPECT_EQ(shown(kMisspelledText), "sentnce");
        EXPECT_TRUE(enabled(kIgnoreButton));
        script.clearLog();
    }
    press(kStopButton);
    EXPECT_EQ(readFile(path), "A sentnce here.\n");
}

// Answers are consumed in order: Yes for the doubled "the", No for the doubled "ran".
TEST_F(MainDialogTest, DoubledWordsAskAndYesDeletesOnlyTheSecondWord) {
    open();
    script.answer(IDYES);
    script.answer(IDNO);
    expectStatistics();
    // "The the" differs in case and is no doubled word.
    const std::string path = checkText("doubled.txt", "See the the cat. The the dog ran ran.\n");
    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "\"the\" is doubled. Delete second occurrence?");
    EXPECT_EQ(messages[0].style, MB_ICONQUESTION | MB_YESNO);
    EXPECT_EQ(messages[1].text, "\"ran\" is doubled. Delete second occurrence?");
    // Only the word goes: the characters around it stay.
    EXPECT_EQ(readFile(path), "See the  cat. The the dog ran ran.\n");
    EXPECT_TRUE(script.problems().empty());
}

// With reportMixedCase on, "tHe" is stopped and "The" is proposed directly, with an empty
// suggestion list.
TEST_F(MainDialogTest, MixedCaseWordIsProposedCapitalisedWithoutSuggestions) {
    context.preferences->reportMixedCase = 1;
    open();
    checkText("mixed.txt", "Look at tHe cat.\n");
    EXPECT_EQ(shown(kMisspelledText), "tHe");
    EXPECT_EQ(shown(kCorrectionEdit), "The");
    EXPECT_TRUE(drive::listEntries(*window, kSuggestionList).empty());
}

// Ignore on the first "zorp" moves to the second one, the fourth word. Ignore All then skips the
// third "zorp" and stops on "blarf". A run that replaces nothing still shows statistics.
TEST_F(MainDialogTest, IgnoreGoesOnAndIgnoreAllPassesOverLaterOccurrences) {
    context.preferences->alwaysSuggest = 0;
    open();
    expectStatistics();
    const std::string path = checkText("zorp.txt", "One zorp, two zorp, three zorp and a blarf.\n");
    ASSERT_EQ(shown(kMisspelledText), "zorp");
    ASSERT_TRUE(press(kIgnoreButton));
    ASSERT_EQ(shown(kMisspelledText), "zorp");
    EXPECT_EQ(shown(kWordCountText), "4");
    ASSERT_TRUE(press(kIgnoreAllButton));
    ASSERT_EQ(shown(kMisspelledText), "blarf");
    ASSERT_TRUE(press(kIgnoreButton));
    // Nothing was replaced: the file stays as it was and gets no backup.
    EXPECT_EQ(readFile(path), "One zorp, two zorp, three zorp and a blarf.\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("zorp.bak")));
    EXPECT_EQ(script.dialogs().size(), 1u);
}

// Undo brings back "sentnce" and disables Undo again. The two Ignores then finish the run. The
// file stays unchanged because the only replacement was undone.
TEST_F(MainDialogTest, UndoShowsTheReplacedWordAgain) {
    open();
    expectStatistics();
    const std::string path = checkText("undo.txt", "A sentnce and a wurd.\n");
    ASSERT_FALSE(enabled(kUndoButton));
    type(kCorrectionEdit, "sentence");
    press(kReplaceButton);
    ASSERT_EQ(shown(kMisspelledText), "wurd");
    ASSERT_TRUE(press(kUndoButton));
    EXPECT_EQ(shown(kMisspelledText), "sentnce");
    EXPECT_FALSE(enabled(kUndoButton));
    press(kIgnoreButton);
    press(kIgnoreButton);
    EXPECT_EQ(readFile(path), "A sentnce and a wurd.\n");
}

// The user lexicon is saved as one CRLF-terminated line. The later "quorvellian" is accepted, so
// the run ends straight after the press.
TEST_F(MainDialogTest, AddToLexSavesTheUserLexiconAndTheWordIsAcceptedAfterwards) {
    open();
    expectStatistics();
    checkText("lex.txt", "The quorvellian cat is a quorvellian pet.\n");
    ASSERT_EQ(shown(kMisspelledText), "quorvellian");
    ASSERT_TRUE(press(kAddToLexButton));
    // The second occurrence is accepted: the run ended.
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(script.dialogs().size(), 1u);
    EXPECT_EQ(readFile(dir.file("userlex.txt")), "quorvellian\r\n");
    EXPECT_TRUE(script.messages().empty());
}

// The user lexicon path points into a folder that does not exist, so saving fails. The failure is
// reported with a warning, and the run still goes on to its end.
TEST_F(MainDialogTest, AddToLexReportsAFailedSaveAndGoesOn) {
    context.preferences->userLexFileName = dir.file("missing-folder/userlex.txt").c_str();
    open();
    expectStatistics();
    checkText("lex.txt", "A quorvellian word.\n");
    ASSERT_TRUE(press(kAddToLexButton));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Error saving the user lexicon.");
    EXPECT_EQ(script.messages()[0].style, MB_ICONEXCLAMATION);
    EXPECT_FALSE(window->checking());
}

// Recheck judges the text in the correction box, not the word on display. Even an empty box is
// reported as correctly spelled, and the displayed word never changes.
TEST_F(MainDialogTest, RecheckTellsWhetherTheCorrectionIsSpelledCorrectly) {
    context.preferences->alwaysSuggest = 0;
    open();
    checkText("letter.txt", "A sentnce here.\n");
    struct Case {
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {"sentence", "\"sentence\" is correctly spelled."},
        {"sentnce", "\"sentnce\" is misspelled."},
        {"", "\"\" is correctly spelled."},
    };
    for (const Case& c : cases) {
        type(kCorrectionEdit, c.typed);
        ASSERT_TRUE(press(kRecheckButton));
        ASSERT_FALSE(script.messages().empty());
        EXPECT_EQ(script.messages().back().text, c.said);
        EXPECT_EQ(script.messages().back().style, MB_ICONINFORMATION);
    }
    EXPECT_EQ(shown(kMisspelledText), "sentnce");
}

// press returns true while Suggest is still enabled. The cap of 10 ends the loop if the button
// never disables. Exactly four presses succeed, and the first suggestion fills the correction box.
TEST_F(MainDialogTest, SuggestWidensFourTimesThenTurnsOff) {
    context.preferences->alwaysSuggest = 0;
    open();
    checkText("letter.txt", "A sentnce here.\n");
    EXPECT_TRUE(drive::listEntries(*window, kSuggestionList).empty());
    EXPECT_EQ(shown(kCorrectionEdit), "");
    int presses = 0;
    while (press(kSuggestButton)) {
        ++presses;
        ASSERT_LE(presses, 10);
    }
    EXPECT_EQ(presses, 4);
    EXPECT_FALSE(drive::listEntries(*window, kSuggestionList).empty());
    EXPECT_EQ(shown(kCorrectionEdit), drive::listEntries(*window, kSuggestionList).front());
}

// Stopping after a Replace discards it. The file is not written, no backup or statistics dialog
// appears, and the fields are cleared.
TEST_F(MainDialogTest, StopCheckingLeavesTheFileUnchanged) {
    open();
    const std::string path = checkText("letter.txt", "A sentnce and a wurd.\n");
    type(kCorrectionEdit, "sentence");
    press(kReplaceButton);
    ASSERT_TRUE(press(kStopButton));
    EXPECT_EQ(readFile(path), "A sentnce and a wurd.\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("letter.bak")));
    EXPECT_TRUE(script.dialogs().empty());
    expectIdle();
    EXPECT_EQ(shown(kMisspelledText), "");
    EXPECT_EQ(shown(kContextEdit), "");
}

// The loop covers Exit from the menu and Close from the system menu. Neither asks a question or
// writes the pending correction. window.reset() drops the closed window before the next pass opens
// a new one.
TEST_F(MainDialogTest, ExitAndCloseEndTheWindowMidRunWithoutAQuestion) {
    for (const bool fromMenu : {true, false}) {
        open();
        const std::string path = checkText("letter.txt", "A sentnce here.\n");
        type(kCorrectionEdit, "sentence");
        if (fromMenu) {
            ASSERT_TRUE(drive::chooseMenuItem(*window, kCmExit));
        } else {
            drive::closeFromSystemMenu(*window);
        }
        EXPECT_FALSE(window->isWindow());
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(readFile(path), "A sentnce here.\n");
        window.reset();
    }
}

// The OK press is queued before the command so that the About dialog closes and chooseMenuItem can
// return.
TEST_F(MainDialogTest, AboutShowsBothVersions) {
    open();
    script.pressInNextDialog(kAboutOkButton);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmAbout));
    ASSERT_EQ(script.dialogs().size(), 1u);
    const auto about = script.dialogs()[0];
    EXPECT_EQ(about.templateId, kAboutDialogId);
    EXPECT_EQ(about.caption, "About Quorvel");
    EXPECT_EQ(about.controlTexts.at(kAboutAppVersionText), "1.2");
    EXPECT_EQ(about.controlTexts.at(kAboutEngineVersionText), "1.2");
    EXPECT_TRUE(script.problems().empty());
}

// The parent directory is created before saving. The size check above 1000 bytes confirms that
// real image data was written.
TEST_F(MainDialogTest, ScreenshotOfAnErrorOnDisplay) {
    open();
    checkText("letter.txt", "Please check this sentnce for me.\n");
    ASSERT_EQ(shown(kMisspelledText), "sentnce");
    const std::filesystem::path artefact =
        std::filesystem::path(QV_ARTEFACT_DIR) / "main_dialog_error.png";
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(drive::saveScreenshot(*window, artefact.string()));
    EXPECT_GT(std::filesystem::file_size(artefact), 1000u);
}

}  // namespace
}  // namespace qvtest
