// quorvlex: builds compressed lexicons from word lists, and lists or verifies them.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "lexicon_reader.h"
#include "lexicon_writer.h"
#include "quorvlib.h"
#include "word_sorter.h"

namespace {

// Exit 2 marks a usage mistake, 1 a failed build, dump or verify.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr char kUsage[] =
    "Usage: quorvlex build WORDLIST... -o BASE   write BASE.li, BASE.ld and BASE.lf\n"
    "       quorvlex dump BASE                    print every word the lexicon holds\n"
    "       quorvlex verify BASE                  check that every stored word is found\n"
    "       quorvlex --help | --version\n"
    "\n"
    "A word list holds one word per line. Words are normalised and lower-cased as the engine\n"
    "looks them up; words with bytes outside printable ASCII can never be looked up and are\n"
    "dropped.\n";

int usageError(const char* message) {
    std::fprintf(stderr, "quorvlex: %s\nTry 'quorvlex --help'.\n", message);
    return kExitUsage;
}

int failure(const std::string& message) {
    std::fprintf(stderr, "quorvlex: %s\n", message.c_str());
    return kExitFailure;
}

// Read in binary, so a trailing \r is stripped by hand below and CRLF lists read the same as LF
// lists.
bool readWordList(const std::string& path, quorvlex::SortedWords& words) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        quorvlex::addWord(words, line);
    }
    // A getline that stops at end of file sets failbit, not badbit, so only a real read error
    // returns false.
    return !in.bad();
}

// Called only after a successful build.
void reportDropped(const quorvlex::DroppedWords& dropped) {
    if (dropped.nonPrintable > 0) {
        std::printf("dropped %zu words with bytes outside printable ASCII\n", dropped.nonPrintable);
    }
    if (dropped.oneLetter > 0) {
        std::printf("dropped %zu one-letter words (only a, i and o are words)\n", dropped.oneLetter);
    }
    if (dropped.empty > 0) {
        std::printf("dropped %zu empty words\n", dropped.empty);
    }
}

int build(const std::vector<std::string>& arguments) {
    std::vector<std::string> inputs;
    std::string basePath;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // -o may appear anywhere, and a later -o replaces an earlier base path; every other
        // argument is a word list.
        if (arguments[i] == "-o") {
            if (i + 1 == arguments.size()) {
                return usageError("-o needs a base path");
            }
            basePath = arguments[++i];
        } else {
            inputs.push_back(arguments[i]);
        }
    }
    if (inputs.empty() || basePath.empty()) {
        return usageError("build needs at least one word list and -o BASE");
    }
    quorvlex::SortedWords words;
    // All lists feed one SortedWords, whose sets store a word that appears in several lists only
    // once.
    for (const std::string& input : inputs) {
        if (!readWordList(input, words)) {
            return failure(input + ": " + std::strerror(errno));
        }
    }
    quorvlex::LexiconSummary summary;
    std::string error;
    if (!quorvlex::writeLexicon(words, basePath, summary, error)) {
        return failure(basePath + ": " + error);
    }
    reportDropped(words.dropped);
    std::printf("%zu words, %zu fragments; %s.li %zu bytes, %s.ld %zu bytes, %s.lf %zu bytes; "
                "largest bucket \"%s\" %zu bytes\n",
                summary.words, summary.fragments, basePath.c_str(), summary.indexBytes,
                basePath.c_str(), summary.dataBytes, basePath.c_str(), summary.extraBytes,
                summary.largestBucket.c_str(), summary.largestBucketBytes);
    return kExitOk;
}

int dump(const std::string& basePath) {
    std::vector<std::string> words;
    std::string error;
    if (!quorvlex::readLexiconWords(basePath, words, error)) {
        return failure(error);
    }
    for (const std::string& word : words) {
        std::fputs(word.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    // Output is buffered, so a write error may show only at the flush, and its result decides the
    // exit code.
    return std::fflush(stdout) == 0 ? kExitOk : failure("cannot write the word list");
}

int verify(const std::string& basePath) {
    std::string error;
    return quorvlex::verifyLexicon(basePath, error) ? kExitOk : failure(error);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        return usageError("no command given");
    }
    const std::string& command = arguments.front();
    // --help and --version are recognised only as the first argument.
    if (command == "--help") {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (command == "--version") {
        char version[QV_WORD_SIZE];
        QV_VERSION(version, sizeof version);
        std::printf("quorvlex %s\n", version);
        return kExitOk;
    }
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "build") {
        return build(rest);
    }
    // Checked before dispatch so both commands share one usage message.
    if ((command == "dump" || command == "verify") && rest.size() != 1) {
        return usageError("dump and verify take one base path");
    }
    if (command == "dump") {
        return dump(rest.front());
    }
    if (command == "verify") {
        return verify(rest.front());
    }
    // Anything else, including an unknown option, is a usage error.
    return usageError(("unknown command '" + command + "'").c_str());
}
