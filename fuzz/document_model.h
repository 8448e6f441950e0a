// Plain models of what the document fuzzers check: how a text is cut into tokens, how corrections
// are chosen and applied, and how a file's type is judged from its first bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvfuzz {

struct ModelToken {
    std::string text;
    std::int32_t position;
    bool operator==(const ModelToken&) const = default;
};

// A printable ASCII byte other than the space and the separators - / = + & |.
bool modelIsTokenChar(char c);

// The tokens of a plain text: runs of token characters cut at 64, the character after a cut run
// consumed without being returned.
std::vector<ModelToken> modelTokens(std::string_view text);

struct Correction {
    std::int32_t position;
    std::uint16_t length;
    std::string text;
};

// How a fuzz input corrects a document: every `every`-th token, at most a few of them, each by a
// text of a kind picked by `style` (capitals, nothing, twice the token, its first character,
// longer than a token can be); the newest withdrawn when `undo` is set.
struct CorrectionPlan {
    int every = 1;
    std::uint8_t style = 0;
    bool undo = false;
};
std::vector<Correction> planCorrections(const std::vector<ModelToken>& tokens,
                                        const CorrectionPlan& plan);

// `text` with every correction's text in place of the characters it covers; the corrections are
// in increasing order and do not overlap.
std::string applyCorrections(std::string_view text, const std::vector<Correction>& corrections);

// 0 plain text, 1 Write document, 2 unknown, judged from the first 128 bytes with CRs dropped and
// cut before the first Ctrl-Z.
int modelFileType(std::string_view bytes);

}  // namespace qvfuzz
