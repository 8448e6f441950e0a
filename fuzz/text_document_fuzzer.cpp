// Plain-text documents: the file type test, opening, reading every token, going back to a token,
// and saving a few corrections with or without a backup. The tokens must be those of a plain
// reading of the file, the saved file the text with exactly those corrections, the backup the
// old text, and nothing else may be left beside the document.
//
// Input, from the end: how to correct (which tokens, by what, an undo, backups); the rest is
// the file.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstdint>
#include <string>

#include "broken_promise.h"
#include "document_checks.h"
#include "document_model.h"
#include "file_type.h"
#include "preferences.h"
#include "scratch_directory.h"
#include "text_document.h"

namespace {

using qv::BoundedString;
using qvfuzz::expect;

constexpr int kMostTokensApart = 6;

qv::Preferences& preferences() {
    static qv::Preferences* made = [] {
        // No ini file there: the defaults.
        setenv("XDG_CONFIG_HOME", qvfuzz::scratchPath("no-config").c_str(), 1);
        return new qv::Preferences;
    }();
    return *made;
}

std::vector<qvfuzz::ModelToken> readAll(qv::Document& document) {
    std::vector<qvfuzz::ModelToken> tokens;
    BoundedString token;
    std::int32_t position = -1;
    while (document.readToken(token, position)) {
        tokens.push_back({token.chars(), position});
        expect(tokens.size() <= static_cast<std::size_t>(document.size()),
               "reading ends: every token takes a byte of the file");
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
    const std::string text = input.ConsumeRemainingBytesAsString();

    qv::Preferences& settings = preferences();
    qvfuzz::clearScratchDirectory();
    const std::string path = qvfuzz::scratchPath("LETTER.TXT");
    qvfuzz::writeFile(path, text);
    expect(static_cast<int>(qv::detectFileType(path.c_str())) == qvfuzz::modelFileType(text),
           "the file type follows the first bytes");

    std::vector<qvfuzz::Correction> corrections;
    {
        qv::TextDocument document(path.c_str(), settings);
        expect(document.status() == qv::DocumentStatus::Ok, "a readable file opens");
        expect(document.size() == static_cast<std::int32_t>(text.size()), "the size is the file's");
        const std::vector<qvfuzz::ModelToken> expected = qvfuzz::modelTokens(text);
        expect(readAll(document) == expected, "the tokens are those of the text");
        expect(document.tell() == static_cast<std::int32_t>(text.size()) + 1,
               "the read position counts every byte and the end of the file");
        qvfuzz::expectSeekRereadsAToken(document, expected);

        corrections = qvfuzz::recordCorrections(document, expected, plan);
        settings.backupFiles = backups ? 1 : 0;
        expect(document.save() == 0, "a document in a writable folder saves");
    }

    const bool modified = !corrections.empty();
    expect(qvfuzz::readFile(path) == qvfuzz::applyCorrections(text, corrections),
           "the saved file holds the text with exactly the corrections made");
    const bool backupKept = backups && modified;
    expect(qvfuzz::scratchListing() == (backupKept ? "LETTER.TXT LETTER.bak" : "LETTER.TXT"),
           "only the document and its backup remain", qvfuzz::scratchListing());
    if (backupKept) {
        expect(qvfuzz::readFile(qvfuzz::scratchPath("LETTER.bak")) == text,
               "the backup holds the old text");
    }
    return 0;
}
