/*
 * Keeps a fixed list of commonly misspelled English words in a file-local array and hands it out
 * through commonMisspellings as a read-only span. The array has static storage, so the span stays
 * valid for the whole run.
 */
#include "misspellings.h"

namespace qvbench {

namespace {

constexpr const char* kMisspellings[] = {
    "recieve",     "seperate",   "definately", "occured",      "untill",    "wich",
    "acheive",     "accomodate", "adress",     "arguement",    "begining",  "beleive",
    "calender",    "cemetary",   "collegue",   "comming",      "commited",  "concious",
    "enviroment",  "existance",  "foriegn",    "goverment",    "grammer",   "harrass",
    "independant", "knowlege",   "libary",     "maintainance", "millenium", "neccessary",
    "noticable",   "ocasion",    "persistant", "posession",    "prefered",  "publically",
    "realy",       "recomend",   "refered",    "relevent",     "religous",  "succesful",
    "tommorow",    "tounge",     "truely",     "wierd",        "Teh",       "becuase",
};

}  // namespace

// The array converts to a span over all 48 entries. The strings are literals, so callers never own
// or free them.
std::span<const char* const> commonMisspellings() {
    return kMisspellings;
}

}  // namespace qvbench
