// The compressed lexicon files as the engine opens them: the ".li" index, the ".ld" data and the
// ".lf" extra word list. Whatever opened is then searched: every bucket decoded whole, checks of
// decoded and fixed words through lexicon sets, and suggestions at every search level.
//
// Input: the index size and the data size (32 bits each, little-endian), the index bytes, the data
// bytes, and the rest as the extra word list.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "broken_promise.h"
#include "compressed_lexicon.h"
#include "extra_word_list.h"
#include "lexicon_bucket.h"
#include "quorvlib.h"
#include "scratch_directory.h"
#include "word_decoder.h"

namespace {

using qvfuzz::expect;

constexpr std::size_t kSizeFieldBytes = 4;
// The application's suggestion list.
constexpr uint16_t kSuggestionCells = 32;
// Every search level, and two outside the range that propose only the short words.
constexpr int16_t kSuggestLevels[] = {0, 1, 2, 3, 4, 7, -1};
// Decoded words looked up again, and words suggested for, per input: enough to reach every
// kind of path, few enough to keep the run fast.
constexpr std::size_t kMostDecodedProbes = 48;
constexpr std::size_t kMostDecodedSuggestions = 2;

// Words whose lookups and suggestions take every early turn: one and two letters, apostrophes,
// blanks, capitals, characters without a code, the longest word and longer.
const char* const kFixedProbes[] = {
    "a",
    "o",
    "x",
    "it",
    "'s",
    "the",
    "The",
    "TEH's",
    "cat",
    "zzz",
    "'''",
    "a'b",
    "new york",
    "caf\xe9",
    "Q_x",
    "",
    "cattle",
    "nation",
    "abcdefghijklmnopqrstuvwxy",
    "abcdefghijklmnopqrstuvwxyzzz",
    "qu'e",
    "relationships",
};
// Words suggested for besides a few decoded ones: case and apostrophes to restore, a word whose
// two-word splits do not fit a cell, a word without a bucket of its own.
const char* const kSuggestionProbes[] = {"'Teh's", "abcdefghijklmnopqrstuvwxy", "x_q"};

uint32_t sizeField(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

struct LexiconFiles {
    std::string_view index;
    std::string_view data;
    std::string_view extra;
};

LexiconFiles split(const uint8_t* bytes, std::size_t size) {
    LexiconFiles files;
    if (size < 2 * kSizeFieldBytes) {
        files.index = {reinterpret_cast<const char*>(bytes), size};
        return files;
    }
    std::string_view rest(reinterpret_cast<const char*>(bytes) + 2 * kSizeFieldBytes,
                          size - 2 * kSizeFieldBytes);
    std::size_t indexSize = std::min<std::size_t>(sizeField(bytes), rest.size());
    files.index = rest.substr(0, indexSize);
    rest.remove_prefix(indexSize);
    std::size_t dataSize = std::min<std::size_t>(sizeField(bytes + kSizeFieldBytes), rest.size());
    files.data = rest.substr(0, dataSize);
    files.extra = rest.substr(dataSize);
    return files;
}

// Every word each bucket decodes to, whole bucket by whole bucket; the decoder must never hand
// on a word it could not hold.
std::vector<std::string> decodeEveryBucket(const CompressedLexicon& lexicon) {
    static std::vector<std::string>* collected = nullptr;
    std::vector<std::string> words;
    collected = &words;
    for (int number = 0; number < kBucketCount; ++number) {
        const LexiconBucket* bucket = lexicon.buckets[number];
        if (bucket == nullptr) {
            continue;
        }
        qv::decodeBucket(
            *bucket, "", false,
            [](const char*, const char* decoded) {
                // A damaged bucket may overwrite or blank the initials, but a word never outgrows
                // the decoder's buffer.
                expect(strnlen(decoded, QV_WORD_SIZE) < QV_WORD_SIZE,
                       "a decoded word fits a word buffer");
                if (collected->size() < kMostDecodedProbes) {
                    collected->emplace_back(decoded);
                }
                return 1;
            },
            lexicon);
    }
    collected = nullptr;
    return words;
}

LexiconSet setWith(LexiconSlot lexicon1, LexiconSlot excluded) {
    const LexiconSlot none{-1, nullptr, 0, 0};
    return LexiconSet{QV_SET_MAGIC1, QV_SET_MAGIC2, lexicon1, none, excluded, 0, 0};
}

// The exclusion slot wins over everything, the extra word list accepts whatever the slots say.
void checkWord(CompressedLexicon& lexicon, const std::string& word) {
    const LexiconSlot compressed{QV_KIND_COMPRESSED, &lexicon, 0, 0};
    const LexiconSlot none{-1, nullptr, 0, 0};
    const LexiconSet alone = setWith(compressed, none);
    const LexiconSet withExclusion = setWith(compressed, compressed);
    const int16_t accepted = QV_CHECKWORD(&alone, word.c_str());
    const int16_t excluded = QV_CHECKWORD(&withExclusion, word.c_str());
    expect(accepted == 0 || accepted == 1, "a check answers 0 or 1", word);
    expect(excluded <= accepted, "an exclusion never accepts a word the set alone refuses", word);
}

// The list's promises whatever the lexicon: the filled cells first, each a word of at most 25
// characters, scores from 0 to 100 in descending order.
void suggest(CompressedLexicon& lexicon, const std::string& word, int16_t level) {
    LexiconSet set = setWith({QV_KIND_COMPRESSED, &lexicon, 0, 0}, {-1, nullptr, 0, 0});
    set.suggestLevel = level;
    SuggestionEntry list[kSuggestionCells] = {};
    expect(QV_SUGGEST(&set, word.c_str(), list, kSuggestionCells) == 0, "suggest answers 0");
    bool emptySeen = false;
    for (uint16_t i = 0; i < kSuggestionCells; ++i) {
        const SuggestionEntry& cell = list[i];
        if (cell.word[0] == '\0') {
            emptySeen = true;
            continue;
        }
        expect(!emptySeen, "filled cells come before empty ones", word);
        expect(std::memchr(cell.word, '\0', sizeof cell.word) != nullptr, "a cell is terminated");
        expect(cell.score >= 0 && cell.score <= 100, "a score runs from 0 to 100", word);
        expect(i == 0 || cell.score <= list[i - 1].score, "scores descend", word);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    const LexiconFiles files = split(bytes, size);
    const std::string base = qvfuzz::scratchPath("lexicon");
    qvfuzz::writeFile(base + ".li", files.index);
    qvfuzz::writeFile(base + ".ld", files.data);
    qvfuzz::writeFile(base + ".lf", files.extra);

    static CompressedLexicon lexicon;
    std::memset(&lexicon, 0, sizeof lexicon);
    const int16_t opened = QV_OPENCOMPRESSEDLEX(base.c_str(), &lexicon);
    expect(opened == 1 || opened == -1, "opening answers 1 or -1");
    expect(lexicon.shortWordCount >= 0 && lexicon.shortWordCount <= qv::kMaxShortWords,
           "the short word count fits its table");
    qv::readExtraWordList(base.c_str());
    expect(qv::extraWordCount() <= qv::kMaxExtraWords, "the extra word list keeps its limit");

    // A failed open may leave buckets attached; they are searched like any others.
    std::vector<std::string> probes = decodeEveryBucket(lexicon);
    probes.insert(probes.end(), std::begin(kFixedProbes), std::end(kFixedProbes));
    if (qv::extraWordCount() > 0) {
        probes.emplace_back(qv::extraWord(0));
    }
    for (const std::string& word : probes) {
        checkWord(lexicon, word);
    }
    std::vector<std::string> suggestFor(std::begin(kSuggestionProbes), std::end(kSuggestionProbes));
    for (std::size_t i = 0; i < kMostDecodedSuggestions && i < probes.size(); ++i) {
        suggestFor.push_back(probes[i]);
    }
    for (const std::string& word : suggestFor) {
        for (int16_t level : kSuggestLevels) {
            suggest(lexicon, word, level);
        }
    }
    QV_CLOSECOMPRESSEDLEX(&lexicon);
    return 0;
}
