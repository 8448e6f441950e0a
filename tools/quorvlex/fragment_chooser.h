// Choosing the fragment table: up to 32 texts of at most 12 characters that the coder writes as
// two codes instead of one code per character.
#pragma once

#include <string>
#include <vector>

namespace quorvlex {

// Picks fragments greedily by the codes they save across `literals` (the parts of words that are
// spelled out), counting each pick's occurrences only where earlier picks have not already been
// used. The result is the same for the same input.
std::vector<std::string> chooseFragments(const std::vector<std::string>& literals);

}  // namespace quorvlex
