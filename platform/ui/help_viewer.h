// The help window: shows the program's own help document (HTML) in a window of its own beside
// the program's windows. The index call shows the document from its contents; the partial-key
// call shows it with the search field focused, for the user to type a word to find. A help file
// that cannot be read gives the window's own message in place of the document.
#pragma once

#include <string>

namespace qv::ui {

class Dialog;

enum class HelpCommand { Index, PartialKey };

// Opens (or brings forward) the help window on `path`.
void showHelp(Dialog* owner, const std::string& path, HelpCommand command);
// Closes the help window, if one is open.
void closeHelp();

// What the help window shows, for tests.
struct HelpWindowState {
    bool open = false;
    std::string title;
    // The document's file, and whether it could be read.
    std::string path;
    bool found = false;
    bool searchFocused = false;
    // The text shown, without its markup.
    std::string text;
};
HelpWindowState helpWindowState();
// Types `text` into the search field and asks for the next match, as Enter does; true when the
// document holds it.
bool searchHelp(const std::string& text);

}  // namespace qv::ui
