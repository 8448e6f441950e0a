// Lexicon text files as a WordList loads them: any bytes, read as white-space separated words.
// The list must hold exactly the words a plain reading of the file gives, cut to a cell,
// lower-cased, each once, in the engine's order, up to the largest list; saving and loading the
// saved file must give the same list back.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "broken_promise.h"
#include "quorvlib.h"
#include "scratch_directory.h"
#include "word_list.h"

namespace {

using qv::WordList;
using qvfuzz::expect;

// The engine's order: bytes compared unsigned after a-z are mapped to A-Z; a text that ends
// first sorts first.
struct FoldedLess {
    static unsigned folded(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte;
    }
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return folded(x) < folded(y); });
    }
};

using ModelList = std::set<std::string, FoldedLess>;

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
}

// The file read the plain way: runs of non-separators, a long run in pieces of 255, each piece
// cut to a cell and lower-cased; reading stops at the first word that finds the list full.
ModelList modelLoad(std::string_view file) {
    ModelList words;
    std::size_t at = 0;
    while (at < file.size()) {
        if (isSeparator(file[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < file.size() && !isSeparator(file[end]) &&
               end - at < static_cast<std::size_t>(WordList::kMaxFileWordLength)) {
            ++end;
        }
        std::string word(file.substr(at, std::min<std::size_t>(end - at, QV_WORD_SIZE - 1)));
        for (char& c : word) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        if (words.size() >= WordList::kMaxCapacity) {
            break;
        }
        words.insert(word);
        at = end;
    }
    return words;
}

std::vector<std::string> wordsOf(const WordList& list) {
    std::vector<std::string> words;
    for (std::uint16_t i = 0; i < list.count(); ++i) {
        const char* cell = list.wordAt(i);
        expect(cell[QV_WORD_SIZE - 1] == '\0', "a cell stays terminated");
        words.emplace_back(cell);
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const std::string path = qvfuzz::scratchPath("lexicon.txt");
    const std::string savedPath = qvfuzz::scratchPath("saved.txt");
    qvfuzz::writeFile(path, file);

    const ModelList model = modelLoad(file);
    WordList list(path.c_str());
    expect(!list.modified(), "a list is not modified after construction");
    const std::vector<std::string> held = wordsOf(list);
    expect(held == std::vector<std::string>(model.begin(), model.end()),
           "the list holds the file's words, each once, in order");
    expect(list.count() <= list.capacity() && list.capacity() <= WordList::kMaxCapacity,
           "the list keeps within its capacity");

    // Loading the file again adds nothing; a full list refuses even the words it holds.
    const int refused = list.count() == WordList::kMaxCapacity ? 1 : 0;
    expect(list.load(path.c_str()) == refused && wordsOf(list) == held,
           "loading the same words again changes nothing");

    list.setFileName(savedPath.c_str());
    expect(list.save() == 0, "a list saves to a writable file");
    std::string expectedText;
    for (const std::string& word : held) {
        expectedText += word + "\r\n";
    }
    expect(qvfuzz::readFile(savedPath) == expectedText, "the saved file is the words, CR LF");
    expect(wordsOf(WordList(savedPath.c_str())) == held, "the saved file loads the same list");
    return 0;
}
