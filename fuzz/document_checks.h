// What both document fuzzers ask of a document once its tokens are known: that seeking back to a
// token reads it again, and that a fuzz input's corrections can be recorded and one withdrawn.
#pragma once

#include <cstdint>
#include <vector>

#include "bounded_string.h"
#include "broken_promise.h"
#include "document.h"
#include "document_model.h"

namespace qvfuzz {

inline void expectSeekRereadsAToken(qv::Document& document, const std::vector<ModelToken>& tokens) {
    if (tokens.empty()) {
        return;
    }
    const ModelToken& middle = tokens[tokens.size() / 2];
    document.seek(middle.position);
    qv::BoundedString token;
    std::int32_t position = -1;
    expect(document.readToken(token, position) && token == middle.text.c_str() &&
               position == middle.position,
           "seeking to a token reads it again");
}

// Records the plan's corrections (and withdraws the newest when it says so); returns those that
// stay recorded.
inline std::vector<Correction> recordCorrections(qv::Document& document,
                                                 const std::vector<ModelToken>& tokens,
                                                 const CorrectionPlan& plan) {
    for (const Correction& correction : planCorrections(tokens, {plan.every, plan.style, false})) {
        document.replace(correction.position, correction.length, correction.text.c_str());
    }
    if (plan.undo) {
        document.undoReplace();
    }
    return planCorrections(tokens, plan);
}

}  // namespace qvfuzz
