// QV_SUGGEST: ranked replacements for a word. The search is not built yet; until it is, every call
// answers nonzero and leaves the caller's list untouched.
#include "quorvlib.h"

extern "C" int16_t QV_SUGGEST(const LexiconSet* /*set*/, const char* /*word*/,
                              SuggestionEntry* /*list*/, uint16_t /*count*/) {
    return 1;
}
