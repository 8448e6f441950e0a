/*
 * Turns a file, or a directory of files, into a flat word list for timing checks. readText joins
 * the text, appendWords splits it once, and loadTextCorpus appends that word list repeatedly,
 * adding the text's byte count each time, until the count reaches kMinimumCorpusBytes.
 */
#include "text_corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace qvbench {

namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readText(const std::string& path) {
    std::error_code error;
    // The error_code overloads never throw. A path that is not a directory is read as a single
    // file.
    if (!fs::is_directory(path, error)) {
        return readWhole(path);
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        if (entry.is_regular_file(error) && !entry.is_symlink(error)) {
            files.push_back(entry.path());
        }
    }
    // directory_iterator yields entries in an unspecified order; sorting makes the corpus the same
    // from run to run.
    std::sort(files.begin(), files.end());
    std::string text;
    for (const fs::path& file : files) {
        text += readWhole(file);
        // The newline keeps the last word of one file from joining the first word of the next.
        text += '\n';
    }
    return text;
}

bool isWordCharacter(char c) {
    // Everything else, including digits, hyphens and non-ASCII bytes, separates words; for
    // example, "don't-stop2" gives "don't" and "stop".
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'';
}

void appendWords(const std::string& text, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isWordCharacter(text[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && isWordCharacter(text[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
}

}  // namespace

TextCorpus loadTextCorpus(const std::string& path) {
    TextCorpus corpus;
    const std::string text = readText(path);
    // Without this return the loop below would never end, because bytes would never grow.
    if (text.empty()) {
        return corpus;
    }
    std::vector<std::string> once;
    appendWords(text, once);
    // For example, a text of 2 MiB is appended three times, giving 6 MiB counted.
    while (corpus.bytes < kMinimumCorpusBytes) {
        corpus.bytes += text.size();
        corpus.words.insert(corpus.words.end(), once.begin(), once.end());
    }
    return corpus;
}

}  // namespace qvbench
