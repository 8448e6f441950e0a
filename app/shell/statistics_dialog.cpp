/*
 * Shows the figures of a finished check: the constructor stores the name, counts and scores and
 * binds a text control to each, and setupWindow writes the counts as integers and the scores with
 * one decimal into those controls.
 */
#include "statistics_dialog.h"

#include <cstdio>

#include "resource_ids.h"

namespace qv {

namespace {
// Every figure is formatted into a buffer of this size before it is shown; a signed 32-bit
// count has at most 11 characters, so every count fits whole.
constexpr std::size_t kFigureBuffer = 12;
constexpr int kNameLength = 12;
constexpr int kCountLength = 6;
constexpr int kScoreLength = 5;
}  // namespace

StatisticsDialog::StatisticsDialog(ui::Dialog* parent, const BoundedString& name,
                                   std::int32_t words, std::uint16_t sentences, float grade,
                                   float fog)
    : Dialog(parent, res::kStatisticsDialogId),
      name_(name),
      words_(words),
      sentences_(sentences),
      grade_(grade),
      fog_(fog),
      nameField_(*this, res::kStatNameText, kNameLength),
      wordsField_(*this, res::kStatWordsText, kCountLength),
      sentencesField_(*this, res::kStatSentencesText, kCountLength),
      gradeField_(*this, res::kStatGradeText, kScoreLength),
      fogField_(*this, res::kStatFogText, kScoreLength) {
    onButton(res::kStatOkButton, [this] { closeWindow(); });
}

void StatisticsDialog::setupWindow() {
    char figure[kFigureBuffer];
    nameField_.setText(name_.chars());
    // Widened to long so that the value matches the %ld conversion on every platform.
    std::snprintf(figure, sizeof figure, "%ld", static_cast<long>(words_));
    wordsField_.setText(figure);
    // The 16-bit count is widened to unsigned for %u and has at most five digits (65535).
    std::snprintf(figure, sizeof figure, "%u", static_cast<unsigned>(sentences_));
    sentencesField_.setText(figure);
    // One decimal place, rounded: a grade of 8.46 shows as "8.5".
    std::snprintf(figure, sizeof figure, "%.1f", static_cast<double>(grade_));
    gradeField_.setText(figure);
    std::snprintf(figure, sizeof figure, "%.1f", static_cast<double>(fog_));
    fogField_.setText(figure);
}

}  // namespace qv
