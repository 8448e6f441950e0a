#include "verdict_cache.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "compressed_lexicon.h"
#include "library_state.h"
#include "word_buffer.h"

namespace qv {

namespace {

// Words of one or two characters cost no decoding and are not worth a slot.
constexpr std::size_t kShortestCachedWord = 3;

// A word as a fixed-size key: its characters, then NUL to the end, so that keys compare and hash
// as whole 8-byte pieces.
constexpr std::size_t kKeyPieces = 4;
constexpr std::size_t kKeyBytes = kKeyPieces * sizeof(uint64_t);
static_assert(kKeyBytes > kMaxWordLength);

constexpr uint64_t kHashMultiplier = 0x9E3779B97F4A7C15u;  // odd, with well-mixed bits
constexpr unsigned kHashShift = 64 - 14;
static_assert(std::size_t{1} << (64 - kHashShift) == kVerdictCacheSlots);

struct alignas(kKeyBytes) Key {
    uint64_t pieces[kKeyPieces];
};

// One slot: the word's key and its verdict. The key's last byte is never part of a word (at most
// 25 characters), so it carries the verdict, and an all-zero key marks an empty slot.
constexpr std::size_t kVerdictByte = kKeyBytes - 1;
constexpr uint64_t kVerdictHolds = uint64_t{1} << 56;
static_assert(kVerdictByte % sizeof(uint64_t) == 7 && std::endian::native == std::endian::little,
              "the verdict byte is the top byte of the last piece");

Key gSlots[kVerdictCacheSlots];

std::size_t slotFor(const Key& key) {
    uint64_t mixed = 0;
    for (uint64_t piece : key.pieces) {
        mixed = (mixed ^ piece) * kHashMultiplier;
    }
    return static_cast<std::size_t>(mixed >> kHashShift);
}

bool sameWord(const Key& slot, const Key& key) {
    return slot.pieces[0] == key.pieces[0] && slot.pieces[1] == key.pieces[1] &&
           slot.pieces[2] == key.pieces[2] && (slot.pieces[3] & ~kVerdictHolds) == key.pieces[3];
}

}  // namespace

int mainLexiconHolds(const char* word) {
    Key key{};
    char* characters = reinterpret_cast<char*>(key.pieces);
    std::size_t length = 0;
    for (; length < kMaxWordLength && word[length] != '\0'; ++length) {
        characters[length] = word[length];
    }
    if (length < kShortestCachedWord) {
        return findInCompressed(mainLexicon(), word);
    }
    Key& slot = gSlots[slotFor(key)];
    if (sameWord(slot, key)) {
        return (slot.pieces[kKeyPieces - 1] & kVerdictHolds) != 0 ? 1 : 0;
    }
    const int holds = findInCompressed(mainLexicon(), characters);
    slot = key;
    if (holds != 0) {
        slot.pieces[kKeyPieces - 1] |= kVerdictHolds;
    }
    return holds;
}

std::size_t verdictCacheBytes() {
    return sizeof gSlots;
}

void clearVerdictCache() {
    std::memset(gSlots, 0, sizeof gSlots);
}

}  // namespace qv
