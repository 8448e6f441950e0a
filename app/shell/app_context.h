// What start-up makes for the whole run of the program and every window reaches: the
// preferences and the three word-list lexicons, plus the few services the windows take from
// outside (the engine's start-up status, the file system the documents use, the clipboard),
// which a test replaces.
#pragma once

#include <cstdint>
#include <memory>

#include "clipboard.h"
#include "file_system.h"
#include "preferences.h"
#include "quorvlib.h"
#include "system_clipboard.h"
#include "word_list.h"

namespace qv {

struct AppContext {
    // Made at start-up in this order, never replaced or destroyed while the program runs.
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<WordList> userLexicon;
    std::unique_ptr<WordList> supplementalLexicon;
    std::unique_ptr<WordList> exclusionLexicon;

    // The engine's start-up status word; 0 when its main lexicon is ready.
    std::int16_t (*engineStatus)() = QV_STATUS;
    FileSystem* fileSystem = &systemFileSystem();
    Clipboard* clipboard = &systemClipboard();
};

}  // namespace qv
