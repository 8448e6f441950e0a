/*
 * Builds small compressed lexicon files from word lists and installs a lexicon as the engine's
 * main one. writeWordListLexicon keeps two-character words in a sorted short list and groups
 * longer words by their first two characters. Each group becomes a bucket through codeBucket,
 * which codes what follows the initials and marks where each third character's section starts;
 * writeCraftedLexicon then writes the files. MainLexiconInstall opens and closes the main lexicon,
 * clearing the verdict cache both times.
 */
#include "word_list_lexicon.h"

#include <algorithm>
#include <map>

#include "compressed_lexicon.h"
#include "crafted_lexicon.h"
#include "library_state.h"
#include "verdict_cache.h"

namespace qvtest {

namespace {

constexpr unsigned kEndOfWord = 31;
constexpr int kCodesPerUnit = 3;

int codeOf(char c) {
    // An apostrophe codes 0 and a to z code 1 to 26, e.g. 'c' codes 3.
    return c == '\'' ? 0 : c - 'a' + 1;
}

CraftedBucket codeBucket(std::vector<std::string> words) {
    // Sorting groups words by their third character in ascending code order, since an apostrophe
    // sorts before letters. Duplicates are coded only once.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    CraftedBucket bucket;
    std::vector<unsigned> codes;
    int section = -1;
    for (const std::string& word : words) {
        if (codeOf(word[2]) != section) {
            // A section starts on a unit of its own: complete the previous one with end codes.
            while (codes.size() % kCodesPerUnit != 0) {
                codes.push_back(kEndOfWord);
            }
            section = codeOf(word[2]);
            // Sections start on unit boundaries, recorded as the unit count times two. For
            // example, 7 codes padded to 9 make 3 units, so the next section starts at 6.
            bucket.sectionStart[section] = static_cast<int16_t>(codes.size() / kCodesPerUnit * 2);
        }
        // The third character is coded too, so each word's codes begin with its section's letter.
        std::vector<unsigned> letters = letterCodes(word.substr(2));
        codes.insert(codes.end(), letters.begin(), letters.end());
        codes.push_back(kEndOfWord);
    }
    bucket.units = packCodes(codes);
    return bucket;
}

}  // namespace

void writeWordListLexicon(const std::vector<std::string>& words, const std::string& basePath) {
    CraftedLexicon lexicon;
    std::map<std::string, std::vector<std::string>> byInitials;
    for (const std::string& word : words) {
        // One-character words fall through both branches and are dropped.
        if (word.size() == 2) {
            lexicon.shortWords.push_back(word);
        } else if (word.size() > 2) {
            byInitials[word.substr(0, 2)].push_back(word);
        }
    }
    std::sort(lexicon.shortWords.begin(), lexicon.shortWords.end());
    for (const auto& [initials, bucketWords] : byInitials) {
        lexicon.buckets[initials] = codeBucket(bucketWords);
    }
    writeCraftedLexicon(lexicon, basePath);
}

MainLexiconInstall::MainLexiconInstall(const std::string& basePath) {
    // Clearing first keeps verdicts from an earlier lexicon from answering for this one.
    qv::clearVerdictCache();
    opened_ = qv::openCompressedLexicon(basePath.c_str(), qv::mainLexicon()) == 1;
}

MainLexiconInstall::~MainLexiconInstall() {
    qv::closeCompressedLexicon(qv::mainLexicon());
    // Leaves the main lexicon as an empty record for whatever runs next.
    qv::mainLexicon() = CompressedLexicon{};
    qv::clearVerdictCache();
}

}  // namespace qvtest
