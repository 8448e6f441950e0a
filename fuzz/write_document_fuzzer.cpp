// Write documents: the file type test, opening the header and the formatting pages, reading every
// token, going back to a token, and saving a few corrections. Every token must be bytes of the
// text at its position; a saved document must open again with exactly the corrected text, and a
// save that fails must leave the old file alone with nothing beside it.
//
// Input, from the end: how to correct (which tokens, by what, an undo, backups); the rest is
// the file.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "broken_promise.h"
#include "document_checks.h"
#include "document_model.h"
#include "file_type.h"
#include "preferences.h"
#include "scratch_directory.h"
#include "write_document.h"

namespace {

using qv::BoundedString;
using qvfuzz::expect;

constexpr int kMostTokensApart = 6;
constexpr std::size_t kTextStart = 128;
constexpr std::size_t kMaxToken = 64;

qv::Preferences& preferences() {
    static qv::Preferences* made = [] {
        // No ini file there: the defaults.
        setenv("XDG_CONFIG_HOME", qvfuzz::scratchPath("no-config").c_str(), 1);
        return new qv::Preferences;
    }();
    return *made;
}

// Every token, each checked against the bytes of the text it was read from.
std::vector<qvfuzz::ModelToken> readAll(qv::Document& document, const std::string& file) {
    std::vector<qvfuzz::ModelToken> tokens;
    const std::string_view text =
        std::string_view(file).substr(kTextStart, static_cast<std::size_t>(document.size()));
    BoundedString token;
    std::int32_t position = -1;
    while (document.readToken(token, position)) {
        const std::string_view read(token.chars(), static_cast<std::size_t>(token.length()));
        expect(position >= 0 && static_cast<std::size_t>(position) + read.size() <= text.size() &&
                   text.substr(static_cast<std::size_t>(position), read.size()) == read,
               "a token is the text at its position");
        expect(!read.empty() && read.size() <= kMaxToken, "a token holds 1 to 64 characters");
        for (char c : read) {
            expect(qvfuzz::modelIsTokenChar(c), "a token holds only token characters");
        }
        expect(tokens.empty() || position > tokens.back().position, "tokens move forward");
        tokens.push_back({std::string(read), position});
    }
    return tokens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    qvfuzz::CorrectionPlan plan;
    plan.every = input.ConsumeIntegralInRange(1, kMostTokensApart);
    plan.style = input.ConsumeIntegral<uint8_t>();
    plan.undo = input.ConsumeBool();
    const bool backups = input.ConsumeBool();
    const std::string file = input.ConsumeRemainingBytesAsString();

    qv::Preferences& settings = preferences();
    settings.backupFiles = backups ? 1 : 0;
    qvfuzz::clearScratchDirectory();
    const std::string path = qvfuzz::scratchPath("LETTER.WRI");
    qvfuzz::writeFile(path, file);
    expect(static_cast<int>(qv::detectFileType(path.c_str())) == qvfuzz::modelFileType(file),
           "the file type follows the first bytes");

    std::vector<qvfuzz::Correction> corrections;
    std::int16_t saved = 0;
    std::int32_t textLength = 0;
    {
        qv::WriteDocument document(path.c_str(), settings);
        if (document.status() != qv::DocumentStatus::Ok) {
            BoundedString token;
            std::int32_t position = 0;
            expect(!document.readToken(token, position), "a document that failed has no text");
            document.replace(0, 1, "x");
            expect(document.save() == 1, "a document that failed cannot be saved");
            expect(qvfuzz::readFile(path) == file && qvfuzz::scratchListing() == "LETTER.WRI",
                   "a failed save leaves the file alone");
            return 0;
        }
        textLength = document.size();
        expect(textLength >= 0 && kTextStart + static_cast<std::size_t>(textLength) <= file.size(),
               "the text lies within the file");
        const std::vector<qvfuzz::ModelToken> tokens = readAll(document, file);
        qvfuzz::expectSeekRereadsAToken(document, tokens);

        corrections = qvfuzz::recordCorrections(document, tokens, plan);
        saved = document.save();
    }

    const std::string_view oldText(file.data() + kTextStart, static_cast<std::size_t>(textLength));
    const bool modified = !corrections.empty();
    if (saved != 0 || !modified) {
        expect(saved == 0 || modified, "a document without corrections saves by doing nothing");
        expect(qvfuzz::readFile(path) == file && qvfuzz::scratchListing() == "LETTER.WRI",
               "a save that did nothing or failed leaves the file alone");
        return 0;
    }
    const std::string newText = qvfuzz::applyCorrections(oldText, corrections);
    const std::string newFile = qvfuzz::readFile(path);
    qv::WriteDocument reopened(path.c_str(), settings);
    expect(reopened.status() == qv::DocumentStatus::Ok, "a saved document opens again");
    expect(reopened.size() == static_cast<std::int32_t>(newText.size()) &&
               newFile.compare(kTextStart, newText.size(), newText) == 0,
           "the saved document holds the corrected text");
    const bool backupKept = backups;
    expect(qvfuzz::scratchListing() == (backupKept ? "LETTER.WRI LETTER.bak" : "LETTER.WRI"),
           "only the document and its backup remain", qvfuzz::scratchListing());
    if (backupKept) {
        expect(qvfuzz::readFile(qvfuzz::scratchPath("LETTER.bak")) == file,
               "the backup holds the old file");
    }
    return 0;
}
