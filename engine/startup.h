// The library's start-up: find the main lexicon's files and open them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr char kMainLexiconFile[] = "quorvlib.ld";
inline constexpr char kMainLexiconBaseName[] = "quorvlib";

// The directories searched for the main lexicon, in order: the current directory, the running
// program's directory, the directory holding the engine library itself, the installed data
// directory (seen from the library, then as configured), then each directory of PATH.
std::vector<std::string> lexiconSearchDirectories();

// The first directory of `directories` that holds a readable file named `fileName`.
std::optional<std::string> findFileInDirectories(const std::string& fileName,
                                                 const std::vector<std::string>& directories);

// Opens the main lexicon and the extra word list from the first directory holding "quorvlib.ld".
// Not finding it sets status 1; a failed open sets the open's status. Never fails otherwise: the
// engine stays loaded and clients learn of trouble from QV_STATUS.
void startUp();

}  // namespace qv
