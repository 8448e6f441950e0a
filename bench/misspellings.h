// Misspellings people commonly make in English, for the suggestion benchmark.
#pragma once

#include <span>

namespace qvbench {

std::span<const char* const> commonMisspellings();

}  // namespace qvbench
