/*
 * Holds accepted words in a vector that the engine's remembered-word calls fill and search; count_
 * is the number of entries used and the vector's size is the capacity passed in.
 */
#include "session_words.h"

#include "checker.h"

namespace quorvcheck {

bool SessionWords::accept(const qv::BoundedString& word) {
    if (holds(word)) {
        return true;
    }
    if (count_ == table_.size()) {
        // Growth stops at 32704 entries, 511 steps of 64.
        if (table_.size() + kGrowthStep > kMaxCapacity) {
            return false;
        }
        table_.resize(table_.size() + kGrowthStep);
    }
    return QV_REMEMBERWORD(table_.data(), static_cast<std::uint16_t>(table_.size()), &count_,
                           word.chars(), qv::Checker::kActionIgnore, nullptr) > 0;
}

bool SessionWords::holds(const qv::BoundedString& word) const {
    return QV_FINDREMWORD(table_.data(), count_, word.chars()) >= 0;
}

}  // namespace quorvcheck
