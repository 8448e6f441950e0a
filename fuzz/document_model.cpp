/*
 * A plain model of a document that the fuzzers compare the engine's document against. It splits
 * text into tokens, plans corrections of those tokens in five rotating styles, applies a plan's
 * corrections to text, and guesses a file's type from its first bytes.
 */
#include "document_model.h"

#include <algorithm>

namespace qvfuzz {

namespace {

constexpr std::size_t kMaxToken = 64;
constexpr std::size_t kMostCorrections = 8;
constexpr int kCorrectionStyles = 5;
constexpr std::size_t kSample = 128;

}  // namespace

// Token characters are printable ASCII without the blank and without - / = + & |.
bool modelIsTokenChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte < 0x7F &&
           std::string_view("-/=+&|").find(c) == std::string_view::npos;
}

std::vector<ModelToken> modelTokens(std::string_view text) {
    std::vector<ModelToken> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!modelIsTokenChar(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        // A run is cut at 64 characters. Seventy token characters in a row give a token of 64,
        // skip the 65th, and start a 5-character token at the 66th.
        while (end < text.size() && modelIsTokenChar(text[end]) && end - at < kMaxToken) {
            ++end;
        }
        tokens.push_back({std::string(text.substr(at, end - at)), static_cast<std::int32_t>(at)});
        at = end + 1;  // the byte that ended the token is consumed, a 65th token character too
    }
    return tokens;
}

std::vector<Correction> planCorrections(const std::vector<ModelToken>& tokens,
                                        const CorrectionPlan& plan) {
    std::vector<Correction> corrections;
    // Takes every plan.every-th token and stops at 8 corrections.
    for (std::size_t i = 0; i < tokens.size() && corrections.size() < kMostCorrections;
         i += static_cast<std::size_t>(plan.every)) {
        const ModelToken& token = tokens[i];
        std::string text;
        // The style rotates with the token index: style 3 at index 4 gives 7 % 5 = 2, which
        // doubles the token.
        switch ((plan.style + i) % kCorrectionStyles) {
            case 0:
                text = token.text;
                for (char& c : text) {
                    c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
                }
                break;
            case 1:
                // Empty text, so the token is deleted.
                break;
            case 2:
                text = token.text + token.text;
                break;
            case 3:
                text = token.text.substr(0, 1);
                break;
            default:
                // 192 bytes, longer than any token.
                text = std::string(kMaxToken * 3, 'w');
                break;
        }
        corrections.push_back(
            {token.position, static_cast<std::uint16_t>(token.text.size()), std::move(text)});
    }
    // Drops the newest correction, just as recordCorrections withdraws the newest replace.
    if (plan.undo && !corrections.empty()) {
        corrections.pop_back();
    }
    return corrections;
}

std::string applyCorrections(std::string_view text, const std::vector<Correction>& corrections) {
    std::string result;
    std::size_t from = 0;
    for (const Correction& correction : corrections) {
        // Expects corrections in ascending position order, as planCorrections produces them.
        const auto at = static_cast<std::size_t>(correction.position);
        result.append(text.substr(from, at - from));
        result += correction.text;
        // When a correction's length runs past the text, copying resumes at the text's end.
        from = std::min(text.size(), at + correction.length);
    }
    result.append(text.substr(from));
    return result;
}

int modelFileType(std::string_view bytes) {
    std::string sample;
    // The sample is at most 128 bytes, ends at the first 0x1A byte and leaves out every CR.
    for (std::size_t i = 0; i < bytes.size() && i < kSample && bytes[i] != 0x1A; ++i) {
        if (bytes[i] != '\r') {
            sample += bytes[i];
        }
    }
    if (sample.empty()) {
        return 2;
    }
    // A second byte of 0xBE after a first byte of 0x31 or 0x32 gives type 1.
    if (sample.size() >= 2 && static_cast<unsigned char>(sample[1]) == 0xBE &&
        (sample[0] == 0x31 || sample[0] == 0x32)) {
        return 1;
    }
    const auto printable = static_cast<std::size_t>(
        std::count_if(sample.begin(), sample.end(), [](char c) { return c >= 0x20 && c <= 0x7E; }));
    // Type 0 needs a strict majority of printable bytes: 10 printable of 15 gives 0, while 10 of
    // 20 gives 2.
    return printable > sample.size() - printable ? 0 : 2;
}

}  // namespace qvfuzz
