// The ids by which the program's windows name their templates, controls, menu commands and
// icon.
#pragma once

namespace qv::res {

// Dialog templates and the menu.
inline constexpr int kMainDialogId = 200;
inline constexpr int kAboutDialogId = 180;
inline constexpr int kStatisticsDialogId = 220;
inline constexpr int kLexiconEditorId = 150;
inline constexpr int kPreferencesDialogId = 160;
inline constexpr int kMainMenuId = 120;

// The main dialog's window class and icon.
inline constexpr char kMainClassName[] = "Quorvapp";
inline constexpr char kIconName[] = "Icon1";

// Controls of the main dialog.
inline constexpr int kStopButton = 100;
inline constexpr int kSuggestionList = 101;
inline constexpr int kWordCountText = 102;
inline constexpr int kPercentText = 103;
inline constexpr int kIgnoreButton = 104;
inline constexpr int kIgnoreAllButton = 105;
inline constexpr int kReplaceButton = 106;
inline constexpr int kReplaceAllButton = 107;
inline constexpr int kUndoButton = 108;
inline constexpr int kMisspelledText = 121;
inline constexpr int kAddToLexButton = 123;
inline constexpr int kRecheckButton = 124;
inline constexpr int kCorrectionEdit = 126;
inline constexpr int kContextEdit = 127;
inline constexpr int kSuggestButton = 128;

// Menu commands of menu 120.
inline constexpr int kCmFileCheck = 109;
inline constexpr int kCmExit = 110;
inline constexpr int kCmCheckFile = 111;
inline constexpr int kCmCheckClipboard = 112;
inline constexpr int kCmCheckWord = 113;
inline constexpr int kCmPreferences = 114;
inline constexpr int kCmUserLexicon = 115;
inline constexpr int kCmExclusionLexicon = 116;
inline constexpr int kCmAbout = 117;
inline constexpr int kCmHelpIndex = 118;
inline constexpr int kCmHelpSearch = 119;
inline constexpr int kCmSupplementalLexicon = 122;

// Positions of the menu bar's pop-ups.
inline constexpr int kFilePopup = 0;
inline constexpr int kCheckPopup = 1;

// Controls of the statistics dialog.
inline constexpr int kStatWordsText = 221;
inline constexpr int kStatGradeText = 222;
inline constexpr int kStatFogText = 223;
inline constexpr int kStatOkButton = 224;
inline constexpr int kStatNameText = 225;
inline constexpr int kStatSentencesText = 226;

// Controls of the about dialog.
inline constexpr int kAboutAppVersionText = 181;
inline constexpr int kAboutEngineVersionText = 182;
inline constexpr int kAboutOkButton = 183;

// Controls of the lexicon editor.
inline constexpr int kLexAddButton = 151;
inline constexpr int kLexDeleteButton = 152;
inline constexpr int kLexMergeButton = 153;
inline constexpr int kLexNewButton = 154;
inline constexpr int kLexSaveButton = 155;
inline constexpr int kLexOpenButton = 156;
inline constexpr int kLexWordList = 157;
inline constexpr int kLexCloseButton = 158;

// Controls of the preferences dialog.
inline constexpr int kPrefMixedCaseBox = 161;
inline constexpr int kPrefCapWordsBox = 162;
inline constexpr int kPrefDoubledWordsBox = 163;
inline constexpr int kPrefBackupBox = 164;
inline constexpr int kPrefNumbersBox = 165;
inline constexpr int kPrefAlwaysSuggestBox = 166;
inline constexpr int kPrefOkButton = 170;
inline constexpr int kPrefCancelButton = 171;

}  // namespace qv::res
