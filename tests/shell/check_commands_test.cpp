// Opening files for a run (file dialog, dropped files, unknown types, failures), the end of a
// run with a failing save, the statistics dialog, and start-up when the engine failed.
#include <filesystem>

#include "main_application.h"
#include "shell_fixture.h"
#include "statistics_dialog.h"
#include "write_file_builder.h"

namespace qvtest {
namespace {

using namespace qv::res;
using qv::ui::IDNO;
using qv::ui::IDYES;
using qv::ui::MB_ICONEXCLAMATION;
using qv::ui::MB_ICONQUESTION;
using qv::ui::MB_ICONSTOP;
using qv::ui::MB_YESNO;
namespace drive = qv::ui::testing;

// The question asked before checking a file of unrecognised type. A dropped file that does not
// exist is also asked about with it.
constexpr char kUnknownQuestion[] = "That file's type is unknown. Check anyway?";

// A file system on which every rename fails, so that a document's save cannot complete.
class RenameFails : public qv::FileSystem {
  public:
    // Sets errno to EACCES and fails. Every other file operation comes from qv::FileSystem.
    int rename(const char*, const char*) override {
        errno = EACCES;
        return -1;
    }
};

using CheckCommandsTest = ShellTest;

TEST_F(CheckCommandsTest, FileDialogOffersTextWriteAndAllFiles) {
    open();
    // Cancel is queued first, so the dialog closes at once and the log holds only the request.
    script.cancelFileDialog();
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckFile));
    ASSERT_EQ(script.log().size(), 1u);
    const qv::ui::OpenFileName& request = script.log()[0].fileRequest;
    EXPECT_EQ(request.title, "Check File");
    ASSERT_EQ(request.filters.size(), 3u);
    EXPECT_EQ(request.filters[0].description, "Text Files (*.TXT)");
    EXPECT_EQ(request.filters[0].pattern, "*.txt");
    EXPECT_EQ(request.filters[1].description, "Write Files (*.WRI)");
    EXPECT_EQ(request.filters[1].pattern, "*.wri");
    EXPECT_EQ(request.filters[2].description, "All Files (*.*)");
    EXPECT_EQ(request.filters[2].pattern, "*.*");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.flags,
              qv::ui::OFN_HIDEREADONLY | qv::ui::OFN_PATHMUSTEXIST | qv::ui::OFN_FILEMUSTEXIST);
    // Cancelled: nothing happens.
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(window->caption(), "Quorvel");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(CheckCommandsTest, UnknownFileTypeAsksFirstAndNoLeavesEverything) {
    open();
    const std::string path = dir.file("binary.dat");
    // Control bytes around a plain word, with the length of 12 passed explicitly. The test expects
    // this to be treated as an unknown type.
    writeFile(path, std::string("\x01\x02\x03\x04word\x05\x06\x07\x08", 12));
    script.chooseFile(path);
    // No answers the unknown-type question, so no run starts.
    script.answer(IDNO);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckFile));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, kUnknownQuestion);
    EXPECT_EQ(script.messages()[0].style, MB_ICONQUESTION | MB_YESNO);
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(window->caption(), "Quorvel");
}

TEST_F(CheckCommandsTest, EmptyFileAnsweredYesEndsAtOnceWithTheStatisticsOfNoText) {
    open();
    const std::string path = dir.file("empty.txt");
    writeFile(path, "");
    script.chooseFile(path);
    // An empty .txt file still raises the unknown-type question, and this Yes answers it.
    script.answer(IDYES);
    expectStatistics();
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckFile));
    ASSERT_EQ(script.dialogs().size(), 1u);
    const auto statistics = script.dialogs()[0];
    EXPECT_EQ(statistics.controlTexts.at(kStatWordsText), "0");
    // With no text, the statistics show zero words and one sentence, with grade and fog both 0.0.
    EXPECT_EQ(statistics.controlTexts.at(kStatSentencesText), "1");
    EXPECT_EQ(statistics.controlTexts.at(kStatGradeText), "0.0");
    EXPECT_EQ(statistics.controlTexts.at(kStatFogText), "0.0");
    EXPECT_FALSE(window->checking());
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(CheckCommandsTest, DroppedMissingFileIsAskedAboutThenReportedNotFound) {
    open();
    // The Yes is taken by the unknown-type question for the missing file. Opening the file then
    // fails with not-found.
    script.answer(IDYES);
    ASSERT_TRUE(drive::dropFiles(*window, {dir.file("gone.txt")}));
    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, kUnknownQuestion);
    EXPECT_EQ(messages[1].text, "Can't open that file: File not found");
    EXPECT_EQ(messages[1].style, MB_ICONEXCLAMATION);
    EXPECT_EQ(messages[1].caption, "Quorvel");
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_EQ(window->caption(), "Quorvel");
}

TEST_F(CheckCommandsTest, DropChecksOnlyTheFirstFileAndRestoresAMinimizedWindow) {
    open();
    writeFile(dir.file("first.txt"), "A sentnce here.\n");
    writeFile(dir.file("second.txt"), "Another wurd.\n");
    window->showMinimized();
    // Only first.txt is opened, and the drop also restores the minimized window.
    ASSERT_TRUE(drive::dropFiles(*window, {dir.file("first.txt"), dir.file("second.txt")}));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(window->caption(), "Quorvel - first.txt");
    EXPECT_EQ(shown(kMisspelledText), "sentnce");

    // A drop during a run is ignored.
    ASSERT_TRUE(drive::dropFiles(*window, {dir.file("second.txt")}));
    EXPECT_EQ(window->caption(), "Quorvel - first.txt");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(CheckCommandsTest, WriteFileIsCheckedAsAWriteDocument) {
    open();
    expectStatistics();
    const std::string path = dir.file("letter.wri");
    // The corrected text must come back out of the Write-format file, not as plain text.
    writeFile(path, buildWriteFile(simpleLayout("A sentnce here.\r\n")));
    script.chooseFile(path);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckFile));
    EXPECT_EQ(window->caption(), "Quorvel - letter.wri");
    ASSERT_EQ(shown(kMisspelledText), "sentnce");
    type(kCorrectionEdit, "sentence");
    ASSERT_TRUE(press(kReplaceButton));
    EXPECT_FALSE(window->checking());
    // The text is corrected inside the Write file, not overwritten as plain text.
    EXPECT_EQ(writeText(readFile(path)), "A sentence here.\r\n");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(CheckCommandsTest, DamagedWriteFileIsReportedAsUnknownFormat) {
    open();
    const std::string path = dir.file("damaged.wri");
    // A .wri file of 24 bytes that the test expects to be rejected as unknown format.
    writeFile(path, std::string("\x31\xBE\x00\x00", 4) + std::string(20, 'x'));
    script.chooseFile(path);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckFile));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Can't open that file: Unknown format");
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(window->document(), nullptr);
}

TEST_F(CheckCommandsTest, FailingSaveIsReportedAfterTheStatisticsAndTheWindowGoesIdle) {
    RenameFails renameFails;
    // Injected before open, so the document's save goes through the failing rename.
    context.fileSystem = &renameFails;
    open();
    expectStatistics();
    const std::string path = dir.file("letter.txt");
    writeFile(path, "A sentnce here.\n");
    script.chooseFile(path);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmFileCheck));
    type(kCorrectionEdit, "sentence");
    ASSERT_TRUE(press(kReplaceButton));

    const auto& log = script.log();
    // The order matters: the statistics dialog comes first, then the error message.
    ASSERT_EQ(log.size(), 3u);  // file dialog, statistics, message
    EXPECT_EQ(log[1].kind, drive::Interaction::Kind::Dialog);
    EXPECT_EQ(log[1].templateId, kStatisticsDialogId);
    EXPECT_EQ(log[2].kind, drive::Interaction::Kind::Message);
    EXPECT_EQ(log[2].text, "Error saving document.");
    EXPECT_EQ(log[2].style, MB_ICONEXCLAMATION);
    // The file is unchanged because the rename never replaced it.
    EXPECT_EQ(readFile(path), "A sentnce here.\n");
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_EQ(window->caption(), "Quorvel");
}

TEST_F(CheckCommandsTest, StatisticsDialogFormatsItsFigures) {
    open();
    struct Case {
        std::int32_t words;
        std::uint16_t sentences;
        float grade;
        float fog;
        const char* wordsShown;
        const char* gradeShown;
        const char* fogShown;
    };
    // Figures show one decimal place, rounded: 7.26 shows as "7.3" and 12.04 as "12.0". The last
    // row checks the largest word count and sentence count shown in full.
    const Case cases[] = {
        {0, 1, 0.0F, 0.0F, "0", "0.0", "0.0"},
        {120, 7, 7.26F, 12.04F, "120", "7.3", "12.0"},
        {1234567890, 65535, 25.0F, 25.0F, "1234567890", "25.0", "25.0"},
    };
    for (const Case& c : cases) {
        // A fresh press step is queued each time, and dialogs().back() is the dialog this case
        // just showed.
        script.pressInNextDialog(kStatOkButton);
        qv::StatisticsDialog dialog(window.get(), "LETTER.TXT", c.words, c.sentences, c.grade,
                                    c.fog);
        dialog.execute();
        const auto shownDialog = script.dialogs().back();
        EXPECT_EQ(shownDialog.caption, "Quorvel");
        EXPECT_EQ(shownDialog.controlTexts.at(kStatNameText), "LETTER.TXT");
        EXPECT_EQ(shownDialog.controlTexts.at(kStatWordsText), c.wordsShown);
        EXPECT_EQ(shownDialog.controlTexts.at(kStatSentencesText), std::to_string(c.sentences));
        EXPECT_EQ(shownDialog.controlTexts.at(kStatGradeText), c.gradeShown);
        EXPECT_EQ(shownDialog.controlTexts.at(kStatFogText), c.fogShown);
    }
    EXPECT_TRUE(script.problems().empty());
}

// Returns the non-zero status that this test expects to stop start-up.
std::int16_t engineFailed() {
    return 1;
}

TEST_F(CheckCommandsTest, EngineFailureShowsOneStopBoxAndEndsTheProgram) {
    context.engineStatus = engineFailed;
    // The three lexicons are built from the preferences' file names before the application is
    // made.
    context.userLexicon = std::make_unique<qv::WordList>(context.preferences->userLexFileName);
    context.supplementalLexicon =
        std::make_unique<qv::WordList>(context.preferences->suppLexFileName);
    context.exclusionLexicon = std::make_unique<qv::WordList>(context.preferences->exclLexFileName);
    int argc = 1;
    char name[] = "quorvapp";
    char* argv[] = {name, nullptr};
    qv::MainApplication application("Quorvel", argc, argv, context);
    // run returns non-zero after the single stop box. The main window object exists, but it has no
    // live window.
    EXPECT_NE(application.run(), 0);
    ASSERT_EQ(script.log().size(), 1u);
    EXPECT_EQ(script.log()[0].text, "Error initializing the DLL");
    EXPECT_EQ(script.log()[0].caption, "Quorvel");
    EXPECT_EQ(script.log()[0].style, MB_ICONSTOP);
    ASSERT_NE(application.mainWindow(), nullptr);
    EXPECT_FALSE(application.mainWindow()->isWindow());
}

}  // namespace
}  // namespace qvtest
