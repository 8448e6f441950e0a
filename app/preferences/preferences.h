// The user's settings: the files of the three word-list lexicons and six on/off options. Read
// from the ini file once, when the object is made; written back only on request. Every reader
// looks at the one application-wide object when it needs a setting, so a change applies at once.
#pragma once

#include <cstdint>

#include "bounded_string.h"

namespace qv {

// The ini file, kept in the user's configuration directory.
inline constexpr char kIniFileName[] = "quorvapp.ini";

class Preferences {
  public:
    // Reads every setting from the ini file; a missing file, section or key gives that setting's
    // default. Never fails.
    Preferences();

    // Writes all nine settings to the ini file, attempting every one even after a failure.
    // 0 when every write succeeded, non-zero otherwise; the settings in memory stay as they are.
    std::int16_t write() const;

    // The field names are the ini keys. The defaults of the file names lie in the directory that
    // was current when the object was made.
    BoundedString userLexFileName;
    BoundedString suppLexFileName;
    BoundedString exclLexFileName;
    // Flags: on when not 0.
    std::int16_t reportMixedCase;
    std::int16_t ignoreCapWords;
    std::int16_t ignoreWordsWithNumbers;
    std::int16_t reportDoubledWords;
    std::int16_t backupFiles;
    std::int16_t alwaysSuggest;
};

}  // namespace qv
