#include "similarity.h"

#include <cstring>

namespace qv {

namespace {

constexpr int kEqualScore = 6;
constexpr int kTransposedScore = 4;
constexpr int kExtraCharacterScore = 1;
constexpr int kFullScore = 100;

}  // namespace

int similarity(const char* word, const char* candidate) {
    const int wordLength = static_cast<int>(std::strlen(word));
    const int candidateLength = static_cast<int>(std::strlen(candidate));
    int score = 0;
    int w = 0;
    int c = 0;
    // Reading one past a text's last character gives its NUL, which never equals a character
    // inside the other text, so the look-ahead needs no bounds of its own.
    while (w < wordLength && c < candidateLength) {
        if (word[w] == candidate[c]) {
            score += kEqualScore;
            ++w;
            ++c;
        } else if (word[w + 1] == candidate[c] && candidate[c + 1] == word[w]) {
            score += kTransposedScore;
            w += 2;
            c += 2;
        } else if (word[w + 1] == candidate[c]) {
            score += kExtraCharacterScore;
            w += 2;
            ++c;
        } else if (candidate[c + 1] == word[w]) {
            score += kExtraCharacterScore;
            c += 2;
            ++w;
        } else {
            ++w;
            ++c;
        }
    }
    if (candidateLength > wordLength) {
        score -= candidateLength - wordLength;
        if (score < 0) {
            score = 0;
        }
    }
    int divisor = kEqualScore * wordLength;
    if (divisor < 1) {
        divisor = 1;
    }
    return score * kFullScore / divisor;
}

}  // namespace qv
