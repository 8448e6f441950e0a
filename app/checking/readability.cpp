/*
 * Derives a grade and a fog score from a run's counts, both from words per sentence; the grade
 * adds syllables per word, the fog adds the percentage of polysyllabic tokens.
 */
#include "readability.h"

namespace qv {

namespace {

constexpr double kGradeWordsPerSentence = 0.39;
constexpr double kGradeSyllablesPerWord = 11.8;
constexpr double kGradeOffset = 15.59;
constexpr float kPercent = 100.0f;
constexpr double kFogFactor = 0.4;
// Both scores are shown between 0 and this school grade.
constexpr float kHighestScore = 25.0f;

float clampScore(float score) {
    float capped = score < kHighestScore ? score : kHighestScore;
    return capped <= 0.0f ? 0.0f : capped;
}

}  // namespace

Readability readability(const RunCounts& counts) {
    // Sentences below 1 count as 1, so the divisions never divide by zero; zero words leaves both
    // scores at 0.
    Readability result{counts.words, counts.sentences > 1 ? counts.sentences : std::uint16_t{1},
                       0.0f, 0.0f};
    if (counts.words == 0) {
        return result;
    }
    // Each intermediate is kept as a 32-bit float, as the figures have always been computed.
    const float wordsPerSentence =
        static_cast<float>(counts.words) / static_cast<float>(result.sentences);
    const float syllablesPerWord =
        static_cast<float>(counts.syllables) / static_cast<float>(counts.words);
    // With 100 words, 5 sentences and 150 syllables, the grade is 0.39 * 20 + 11.8 * 1.5 - 15.59 =
    // 9.91; 10 polysyllables make the fog (20 + 10) * 0.4 = 12.
    result.grade =
        clampScore(static_cast<float>(kGradeWordsPerSentence * wordsPerSentence +
                                      kGradeSyllablesPerWord * syllablesPerWord - kGradeOffset));
    const float complexPercent =
        static_cast<float>(counts.polysyllables) * kPercent / static_cast<float>(counts.words);
    result.fog = clampScore(static_cast<float>((wordsPerSentence + complexPercent) * kFogFactor));
    return result;
}

}  // namespace qv
