// The "Finished checking" dialog shown at the end of a run that read its document to the end:
// the document's name, the words and sentences counted and the two readability scores.
#pragma once

#include <cstdint>

#include "bounded_string.h"
#include "controls.h"
#include "dialog.h"

namespace qv {

class StatisticsDialog : public ui::Dialog {
  public:
    StatisticsDialog(ui::Dialog* parent, const BoundedString& name, std::int32_t words,
                     std::uint16_t sentences, float grade, float fog);

  protected:
    void setupWindow() override;

  private:
    BoundedString name_;
    std::int32_t words_;
    std::uint16_t sentences_;
    float grade_;
    float fog_;
    ui::Static nameField_;
    ui::Static wordsField_;
    ui::Static sentencesField_;
    ui::Static gradeField_;
    ui::Static fogField_;
};

}  // namespace qv
