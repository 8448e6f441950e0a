// How alike a proposal is to the word the user typed, as a score from 0 to 100.
#pragma once

namespace qv {

// Walks both texts side by side: an equal character scores 6, a transposed pair 4, a character
// that only one of them has 1, a substitution nothing. A candidate longer than the word loses a
// point per extra character. The sum is scaled so that identical words score 100.
int similarity(const char* word, const char* candidate);

}  // namespace qv
