// QV_SUGGEST: ranked replacements for a word, drawn from the caller's lexicons, the main lexicon
// and two-word splits of the word.
//
// Compressed lexicons are searched as widely as the set's suggestLevel asks: 3 the section of the
// word's first three characters, 2 the word's own bucket and the bucket of its first two
// characters swapped, 1 every bucket sharing one of its first two characters, 0 every bucket,
// 4 level 3 widening step by step only where the narrower level had nothing to walk. Any other
// level proposes only the one- and two-letter words.
#include <cstring>
#include <iterator>

#include "compressed_lexicon.h"
#include "lexicon_bucket.h"
#include "lexicon_set.h"
#include "library_state.h"
#include "normalise.h"
#include "quorvlib.h"
#include "similarity.h"
#include "target_list.h"
#include "word_buffer.h"
#include "word_decoder.h"

namespace qv {

namespace {

enum SuggestLevel : int {
    kEveryBucket = 0,
    kBucketsSharingALetter = 1,
    kOwnAndSwappedBucket = 2,
    kOwnSection = 3,
    kProgressive = 4,
};

// The one-letter words proposed, in this order; "o" is accepted by checks but never proposed.
constexpr const char* kProposedLetters[] = {"a", "i"};

// The list of the search that is running. The bucket decoder's visitor reaches it only through
// library-wide state, which is why suggestion searches must never overlap.
TargetList* gTargetList = nullptr;

// Holds the caller's list as the search target for exactly one call.
class TargetListScope {
  public:
    explicit TargetListScope(TargetList& list) { gTargetList = &list; }
    ~TargetListScope() { gTargetList = nullptr; }
    TargetListScope(const TargetListScope&) = delete;
    TargetListScope& operator=(const TargetListScope&) = delete;
};

void score(const char* word, const char* candidate) {
    int similar = similarity(word, candidate);
    if (similar > 0) {
        gTargetList->addCandidate(candidate, similar);
    }
}

int suggestVisitor(const char* word, const char* decoded) {
    score(word, decoded);
    return 1;
}

void addWordArrayCandidates(const LexiconSlot& slot, const char* word) {
    const char* cells = static_cast<const char*>(slot.data);
    for (std::size_t i = 0; i < slot.count; ++i) {
        // A cell is read only within its 26 bytes, whatever the caller left in it.
        char cellWord[kWordSize];
        copyIntoWordCell(cellWord, cells + i * kWordSize);
        score(word, cellWord);
    }
}

void addShortWordCandidates(const CompressedLexicon& lexicon, const char* word) {
    const int stored = static_cast<int>(std::size(lexicon.shortWords));
    const int count = lexicon.shortWordCount < stored ? lexicon.shortWordCount : stored;
    for (int i = 0; i < count; ++i) {
        const unsigned value = lexicon.shortWords[i];
        const char candidate[] = {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF),
                                  '\0'};
        score(word, candidate);
    }
    for (const char* letter : kProposedLetters) {
        score(word, letter);
    }
}

// Walks a non-empty bucket, whole or only the word's section. Returns whether it walked.
bool walk(const CompressedLexicon& lexicon, int number, const char* word, bool bySection) {
    if (number < 0 || lexicon.buckets[number] == nullptr) {
        return false;
    }
    decodeBucket(*lexicon.buckets[number], word, bySection, suggestVisitor, lexicon);
    return true;
}

bool walkOwnSection(const CompressedLexicon& lexicon, int own, const char* word) {
    int section = characterCode(word[2]);
    if (own < 0 || section < 0 || lexicon.buckets[own] == nullptr ||
        lexicon.buckets[own]->sectionStart[section] < 0) {
        return false;
    }
    return walk(lexicon, own, word, true);
}

bool walkBucketsSharingALetter(const CompressedLexicon& lexicon, const char* word) {
    const int first = characterCode(word[0]);
    const int second = characterCode(word[1]);
    bool walked = false;
    for (int number = 0; number < kBucketCount; ++number) {
        const int high = number / kCharacterCodes;
        const int low = number % kCharacterCodes;
        if (high == first || high == second || low == first || low == second) {
            walked = walk(lexicon, number, word, false) || walked;
        }
    }
    return walked;
}

void walkEveryBucket(const CompressedLexicon& lexicon, const char* word) {
    for (int number = 0; number < kBucketCount; ++number) {
        walk(lexicon, number, word, false);
    }
}

void addCompressedCandidates(const CompressedLexicon& lexicon, int level, const char* word) {
    addShortWordCandidates(lexicon, word);
    const int own = bucketNumber(word);
    const int swapped =
        own < 0 ? -1 : own % kCharacterCodes * kCharacterCodes + own / kCharacterCodes;
    const bool progressive = level == kProgressive;
    if (progressive) {
        level = kOwnSection;
    }
    if (level == kOwnSection && !walkOwnSection(lexicon, own, word) && progressive) {
        level = kOwnAndSwappedBucket;
    }
    if (level == kOwnAndSwappedBucket) {
        if (!walk(lexicon, own, word, false) && progressive) {
            level = kBucketsSharingALetter;
        }
        if (swapped != own) {
            walk(lexicon, swapped, word, false);
        }
    }
    if (level == kBucketsSharingALetter && !walkBucketsSharingALetter(lexicon, word) &&
        progressive) {
        level = kEveryBucket;
    }
    if (level == kEveryBucket) {
        walkEveryBucket(lexicon, word);
    }
}

void addSlotCandidates(const LexiconSlot& slot, int level, const char* word) {
    switch (slot.kind) {
        case QV_KIND_WORD_ARRAY:
            addWordArrayCandidates(slot, word);
            break;
        case QV_KIND_COMPRESSED:
            addCompressedCandidates(*static_cast<const CompressedLexicon*>(slot.data), level, word);
            break;
        default:
            break;
    }
}

// Proposes "left right" for every split of the word whose two halves the set accepts. Such a
// proposal is one character longer than the word; when that does not fit a cell (a word of 25
// characters) the proposal would be cut into a misspelling, so it is dropped instead.
void addSplitCandidates(const LexiconSet& set, const char* word, std::size_t length) {
    if (length + 1 > kMaxWordLength) {
        return;
    }
    for (std::size_t split = 1; split < length; ++split) {
        char left[kWordSize] = {};
        std::memcpy(left, word, split);
        const char* right = word + split;
        if (QV_CHECKWORD(&set, left) != 1 || QV_CHECKWORD(&set, right) != 1) {
            continue;
        }
        char candidate[kWordSize] = {};
        std::memcpy(candidate, left, split);
        candidate[split] = ' ';
        std::memcpy(candidate + split + 1, right, length - split);
        gTargetList->addCandidate(candidate, similarity(word, candidate));
    }
}

}  // namespace

}  // namespace qv

extern "C" int16_t QV_SUGGEST(const LexiconSet* set, const char* word, SuggestionEntry* list,
                              uint16_t count) {
    char normalised[qv::kWordSize];
    const std::size_t length = qv::normaliseWord(word, normalised);
    if (length == 0) {
        return 0;
    }
    if (!qv::hasRightTags(*set)) {
        return 1;
    }
    if (count == 0) {
        return 0;
    }
    qv::TargetList target(list, count);
    qv::TargetListScope scope(target);
    qv::addSlotCandidates(set->lexicon1, set->suggestLevel, normalised);
    qv::addSlotCandidates(set->lexicon2, set->suggestLevel, normalised);
    if (set->useMainLexicon != 0) {
        qv::addCompressedCandidates(qv::mainLexicon(), set->suggestLevel, normalised);
    }
    qv::addSplitCandidates(*set, normalised, length);
    for (uint16_t i = 0; i < count && list[i].word[0] != '\0'; ++i) {
        qv::restoreCase(word, list[i]);
    }
    qv::sortSuggestions(list, count);
    return 0;
}
