/*
 * Checks one file with the spelling engine. It first rules out paths it cannot read, then opens
 * the file as a Write document or as text (text also covers --force on an unknown type). It runs
 * the checker's findNext loop, turning each position into a line and column for its reports.
 * --replace words are kept in a remembered-word table built once in the constructor and looked up
 * for each misspelling; each entry's action is the index of its pair in options.replacements.
 * Progress state (lastProgress_, progressShown_) lets a stderr progress line be drawn on a
 * terminal and erased before any finding is printed. After the loop come optional statistics, the
 * checker's stop and, with --write, a save of a changed document.
 */
#include "file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "document.h"
#include "file_type.h"
#include "line_locator.h"
#include "preferences.h"
#include "text_document.h"
#include "write_document.h"
#include "write_layout.h"

namespace quorvcheck {

namespace {

// Progress is shown on a terminal at most this often.
constexpr auto kProgressInterval = std::chrono::milliseconds(200);

void printError(const std::string& name, const std::string& reason) {
    std::fprintf(stderr, "quorvcheck: %s: %s\n", name.c_str(), reason.c_str());
}

// The same status reads differently for a Write document. UnknownFormat means a damaged Write
// document there but a non-regular file otherwise, and any status not listed is "cannot be read".
const char* statusReason(qv::DocumentStatus status, qv::FileType type) {
    const bool write = type == qv::FileType::WriteFile;
    switch (status) {
        case qv::DocumentStatus::OutOfMemory:
            return "out of memory";
        case qv::DocumentStatus::TooLarge:
            return write ? "a Write document too large to check"
                         : "too large to check (2 GiB or more)";
        case qv::DocumentStatus::UnknownFormat:
            return write ? "a damaged Write document" : "not a regular file";
        default:
            return "cannot be read";
    }
}

// Why a path cannot be checked before its type is looked at, or "" when it can be opened.
std::string unreadableReason(const std::string& path) {
    // stat failing reports errno's text, for example a missing path. stat succeeds on a directory,
    // so that case is reported separately with EISDIR's text.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (access(path.c_str(), R_OK) != 0) {
        return std::strerror(errno);
    }
    return {};
}

// check passes only the states left after Done, Paused and replaced words are handled, so any
// other state is reported as misspelled.
const char* kindOf(qv::CheckState state) {
    switch (state) {
        case qv::CheckState::Doubled:
            return "doubled";
        case qv::CheckState::MixedCase:
            return "mixed-case";
        default:
            return "misspelled";
    }
}

}  // namespace

// The table has exactly one slot per replacement. Each word is remembered with its index i as its
// action, which replacementFor hands back. The result of QV_REMEMBERWORD is not checked here, so
// duplicate words are caught only by validReplacements.
FileCheck::FileCheck(const Options& options, const qv::Preferences& preferences,
                     qv::Checker& checker)
    : options_(options),
      preferences_(preferences),
      checker_(checker),
      replaceTable_(options.replacements.size()) {
    for (std::size_t i = 0; i < options.replacements.size(); ++i) {
        QV_REMEMBERWORD(replaceTable_.data(), static_cast<std::uint16_t>(replaceTable_.size()),
                        &replaceCount_, options.replacements[i].first.c_str(),
                        static_cast<std::int16_t>(i), nullptr);
    }
}

// Builds a throwaway table the same way the constructor does and treats a negative result as a
// repeated word. An empty list is valid.
bool FileCheck::validReplacements(const Options& options, std::string& error) {
    std::vector<RememberedWord> table(options.replacements.size());
    std::uint16_t count = 0;
    for (const auto& [word, replacement] : options.replacements) {
        if (QV_REMEMBERWORD(table.data(), static_cast<std::uint16_t>(table.size()), &count,
                            word.c_str(), 0, nullptr) < 0) {
            error = "--replace: '" + word + "' is given more than once";
            return false;
        }
    }
    return true;
}

// Returns -1 when the word has no replacement; otherwise it returns the stored action, an index
// into options.replacements.
int FileCheck::replacementFor(const qv::BoundedString& word) const {
    int index = QV_FINDREMWORD(replaceTable_.data(), replaceCount_, word.chars());
    return index < 0 ? -1 : replaceTable_[static_cast<std::size_t>(index)].action;
}

std::unique_ptr<qv::Document> FileCheck::open(const std::string& name, const std::string& path,
                                              std::int64_t& textStart) {
    // Zeroing first means every early return leaves textStart at 0.
    textStart = 0;
    if (std::string reason = unreadableReason(path); !reason.empty()) {
        printError(name, reason);
        return nullptr;
    }
    qv::FileType type = qv::detectFileType(path.c_str());
    if (type == qv::FileType::UnknownFile && !options_.force) {
        printError(name, "not a plain-text or Write document (use --force to check it as text)");
        return nullptr;
    }
    std::unique_ptr<qv::Document> document;
    if (type == qv::FileType::WriteFile) {
        // Token positions count from the start of the text, which follows the file's header.
        textStart = qv::kWriteTextStart;
        document = std::make_unique<qv::WriteDocument>(path.c_str(), preferences_);
    } else {
        document = std::make_unique<qv::TextDocument>(path.c_str(), preferences_);
    }
    // Construction itself reports failure through status(). The type is passed so the message fits
    // the kind of document.
    if (document->status() != qv::DocumentStatus::Ok) {
        printError(name, statusReason(document->status(), type));
        return nullptr;
    }
    return document;
}

// No newline is printed, so callers can append " -> …" or suggestions before ending the line.
void FileCheck::report(const char* kind, const std::string& name, LineColumn at,
                       const qv::BoundedString& word) {
    std::printf("%s:%lld:%lld: %s: %s", name.c_str(), static_cast<long long>(at.line),
                static_cast<long long>(at.column), kind, word.chars());
}

void FileCheck::applyReplacement(const std::string& name, const qv::BoundedString& word,
                                 LineLocator& locator) {
    // Callers reach this only after replacementFor(word) has returned an index of 0 or more.
    const std::string& replacement = options_.replacements[replacementFor(word)].second;
    if (!options_.listOnly) {
        report("replaced", name, locator.locate(checker_.currentPosition()), word);
        std::printf(" -> %s\n", replacement.c_str());
    }
    // If replaceAll fails, an error is printed but the check continues.
    if (!checker_.replaceAll(replacement.c_str())) {
        printError(name, "too many words to replace");
    }
}

// A count of zero skips asking the checker at all. At most options_.suggestions are printed; for
// example, 2 of 3 found prints " -> x, y".
void FileCheck::printSuggestions(const qv::BoundedString& word) {
    if (options_.suggestions == 0) {
        return;
    }
    qv::SuggestionList suggestions;
    checker_.suggest(word, suggestions);
    for (int i = 0; i < suggestions.count() && i < options_.suggestions; ++i) {
        std::printf("%s%s", i == 0 ? " -> " : ", ", suggestions.wordAt(i).chars());
    }
}

void FileCheck::showProgress(const std::string& name, bool finished) {
    if (finished) {
        if (progressShown_) {
            // A carriage return plus the erase-line sequence removes the progress text, but only
            // if some was drawn.
            std::fputs("\r\033[K", stderr);
            progressShown_ = false;
        }
        return;
    }
    auto now = std::chrono::steady_clock::now();
    // Updates are throttled to one per kProgressInterval. check resets lastProgress_ at the start
    // of each file, so the first update comes at least 200 ms in.
    if (now - lastProgress_ < kProgressInterval) {
        return;
    }
    lastProgress_ = now;
    std::int32_t words = 0;
    std::int16_t percent = 0;
    checker_.progress(words, percent);
    std::fprintf(stderr, "\r%s: %d%% (%ld words)", name.c_str(), percent, static_cast<long>(words));
    progressShown_ = true;
}

Outcome FileCheck::check(const std::string& name, const std::string& path) {
    std::int64_t textStart = 0;
    std::unique_ptr<qv::Document> document = open(name, path, textStart);
    if (!document) {
        return Outcome::Failed;
    }
    LineLocator locator(path, textStart);
    // Progress is drawn only when stderr is a terminal. The erase calls still run otherwise and do
    // nothing, because progressShown_ stays false.
    const bool progress = isatty(STDERR_FILENO) != 0;
    lastProgress_ = std::chrono::steady_clock::now();
    bool reported = false;
    qv::BoundedString word;
    checker_.start(*document);
    for (qv::CheckState state = checker_.findNext(); state != qv::CheckState::Done;
         state = checker_.findNext()) {
        if (state == qv::CheckState::Paused) {
            if (progress) {
                showProgress(name, false);
            }
            continue;
        }
        checker_.currentWord(word);
        // The progress line is erased before any finding is printed, so findings never run into it
        // on a shared terminal.
        showProgress(name, true);
        if (state == qv::CheckState::Misspelled && replacementFor(word) >= 0) {
            applyReplacement(name, word, locator);
            // A replacement that is not written leaves the misspelling in the file.
            reported = reported || !options_.write;
            continue;
        }
        // List-only mode prints bare misspelled words, one per line; doubled and mixed-case
        // findings are neither printed nor counted.
        if (options_.listOnly) {
            if (state == qv::CheckState::Misspelled) {
                std::puts(word.chars());
                reported = true;
            }
            continue;
        }
        LineColumn at = locator.locate(checker_.currentPosition());
        report(kindOf(state), name, at, word);
        if (state == qv::CheckState::Misspelled) {
            printSuggestions(word);
        }
        std::putchar('\n');
        reported = true;
    }
    showProgress(name, true);
    if (options_.stats) {
        std::int32_t words = 0;
        std::uint16_t sentences = 0;
        float grade = 0, fog = 0;
        checker_.statistics(words, sentences, grade, fog);
        std::printf("%s: words %ld, sentences %u, grade %.1f, fog %.1f\n", name.c_str(),
                    static_cast<long>(words), sentences, grade, fog);
    }
    checker_.stop();
    // The document is saved only when writing was asked for and something changed. A failed save
    // turns the result into Failed even if words were reported.
    if (options_.write && document->isModified() && document->save() != 0) {
        printError(name, "cannot save the corrected document; it is left as it was");
        return Outcome::Failed;
    }
    // Reported means at least one finding was printed or left in the file; Clean means none.
    return reported ? Outcome::Reported : Outcome::Clean;
}

}  // namespace quorvcheck
