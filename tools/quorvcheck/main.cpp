// quorvcheck: checks the spelling of documents from the command line with the same checker,
// lexicons and settings as the Quorvel application.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app_name.h"
#include "checker.h"
#include "file_check.h"
#include "options.h"
#include "pipe_mode.h"
#include "preferences.h"
#include "quorvlib.h"
#include "standard_input.h"
#include "word_list.h"

namespace {

// Once an error sets kExitError it stays; kExitReported only replaces kExitClean, so one failing
// file among several with stops still exits 2.
constexpr int kExitClean = 0;
constexpr int kExitReported = 1;
constexpr int kExitError = 2;
// Room for the engine's version text and its notice.
constexpr int kEngineVersionSize = 64;

int usageError(const std::string& message) {
    std::fprintf(stderr, "quorvcheck: %s\nTry 'quorvcheck --help'.\n", message.c_str());
    return kExitError;
}

// The engine writes its version text into the buffer, limited by the buffer's size.
void printVersion() {
    char engine[kEngineVersionSize];
    QV_VERSION(engine, sizeof engine);
    std::printf("quorvcheck (%s) %s\nspelling engine %s\n", qv::appName, qv::appVersion, engine);
}

// The command line's settings take the place of those of quorvapp.ini.
void applyOptions(const quorvcheck::Options& options, qv::Preferences& preferences) {
    // Only settings the command line gave replace the value read from quorvapp.ini; an empty
    // optional leaves the flag as it is, and --no-doubled stores 0.
    auto set = [](std::int16_t& flag, const std::optional<bool>& value) {
        if (value) {
            flag = *value ? 1 : 0;
        }
    };
    set(preferences.ignoreCapWords, options.ignoreCapWords);
    set(preferences.ignoreWordsWithNumbers, options.ignoreWordsWithNumbers);
    set(preferences.reportMixedCase, options.reportMixedCase);
    set(preferences.reportDoubledWords, options.reportDoubledWords);
    // Every suggestion request searches progressively wider, as with "always suggest".
    if (options.suggestions > 0 || options.pipe) {
        // Pipe mode needs it even without --suggest, because every misspelling it answers is
        // followed by suggestions.
        preferences.alwaysSuggest = 1;
    }
    if (options.userLexicon) {
        preferences.userLexFileName = options.userLexicon->c_str();
    }
    if (options.supplementalLexicon) {
        preferences.suppLexFileName = options.supplementalLexicon->c_str();
    }
    if (options.exclusionLexicon) {
        preferences.exclLexFileName = options.exclusionLexicon->c_str();
    }
}

// A lexicon named on the command line must exist; one from quorvapp.ini may be missing, as the
// application allows.
bool lexiconsReadable(const quorvcheck::Options& options) {
    // Only the first unreadable lexicon is reported, with the reason access left in errno.
    for (const auto* file :
         {&options.userLexicon, &options.supplementalLexicon, &options.exclusionLexicon}) {
        if (*file && access(file->value().c_str(), R_OK) != 0) {
            std::fprintf(stderr, "quorvcheck: %s: %s\n", file->value().c_str(),
                         std::strerror(errno));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    quorvcheck::Options options;
    std::string error;
    // All three checks run before --help and --version are honoured, so a bad option fails even
    // next to --help.
    if (!quorvcheck::parseOptions({argv + 1, argv + argc}, options, error) ||
        !quorvcheck::FileCheck::validReplacements(options, error) ||
        !quorvcheck::PipeMode::validOptions(options, error)) {
        return usageError(error);
    }
    if (options.help) {
        std::fputs(quorvcheck::kUsage, stdout);
        return kExitClean;
    }
    if (options.version) {
        printVersion();
        return kExitClean;
    }
    // Checked only after --help and --version, so those still work when the main lexicon cannot
    // load.
    if (QV_STATUS() != 0) {
        std::fprintf(stderr,
                     "quorvcheck: the spelling engine could not load its main lexicon "
                     "(status %d)\n",
                     QV_STATUS());
        return kExitError;
    }
    qv::Preferences preferences;
    applyOptions(options, preferences);
    if (!lexiconsReadable(options)) {
        return kExitError;
    }
    // After applyOptions these names are the command-line files where given, else those from
    // quorvapp.ini.
    qv::WordList userLexicon(preferences.userLexFileName);
    qv::WordList supplementalLexicon(preferences.suppLexFileName);
    qv::WordList exclusionLexicon(preferences.exclLexFileName);
    qv::Checker checker(preferences, userLexicon, supplementalLexicon, exclusionLexicon);
    if (options.pipe) {
        quorvcheck::PipeMode pipe(options, preferences, checker, userLexicon);
        // Pipe mode exits only with 0 or 2: the misspellings it answers never give status 1.
        return pipe.run(stdin, stdout) ? kExitClean : kExitError;
    }
    quorvcheck::FileCheck fileCheck(options, preferences, checker);

    int status = kExitClean;
    for (const std::string& file : options.files) {
        // A fresh copy for each file, alive until check has returned.
        quorvcheck::StandardInputCopy input;
        std::string path = file;
        if (file == quorvcheck::kStandardInput) {
            // Under --write, standard input is skipped with status 2 and the remaining files are
            // still checked.
            if (options.write) {
                std::fprintf(stderr, "quorvcheck: -: standard input cannot be written back\n");
                status = kExitError;
                continue;
            }
            if (!input.copy(error)) {
                std::fprintf(stderr, "quorvcheck: -: %s\n", error.c_str());
                status = kExitError;
                continue;
            }
            // The check reads the copy while its output lines keep showing the name -.
            path = input.path();
        }
        quorvcheck::Outcome outcome = fileCheck.check(file, path);
        if (outcome == quorvcheck::Outcome::Failed) {
            status = kExitError;
        } else if (outcome == quorvcheck::Outcome::Reported && status == kExitClean) {
            status = kExitReported;
        }
    }
    // Errors in buffered output show only when flushing; without this a full disk could still give
    // status 0 or 1.
    if (std::fflush(stdout) != 0) {
        std::perror("quorvcheck: standard output");
        return kExitError;
    }
    return status;
}
