/*
 * Turns one bucket's ascending words into the packed 5-bit code stream the engine's decoder reads,
 * and records where each third-character section begins. encodeBucket walks the words and asks
 * continuationFrom how much of the previous word to keep, emitting those codes. putLiteral then
 * spells the rest with letters and fragment references, and an end code closes each word. All
 * codes pass through one CodeStream, which packs them three to a 16-bit unit and is padded to a
 * unit boundary before each section and at the end.
 */
#include "bucket_encoder.h"

#include <algorithm>
#include <climits>

#include "word_decoder.h"

namespace quorvlex {

namespace {

// Packs 5-bit codes three to a little-endian 16-bit unit.
class CodeStream {
public:
    explicit CodeStream(std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    void put(unsigned code) {
        // Code k of a unit takes bits 5k to 5k+4, so every code must be below 32, and a full unit
        // uses 15 of its 16 bits.
        unit_ |= code << (5 * filled_);
        if (++filled_ == 3) {
            flush();
        }
    }

    // Completes the current unit with end codes; a word of only the two initials is never handed
    // on, so they are harmless fillers.
    void finishUnit() {
        while (filled_ != 0) {
            put(qv::kCodeEndOfWord);
        }
    }

private:
    void flush() {
        bytes_.push_back(static_cast<uint8_t>(unit_ & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(unit_ >> 8));
        unit_ = 0;
        filled_ = 0;
    }

    std::vector<uint8_t>& bytes_;
    unsigned unit_ = 0;
    int filled_ = 0;
};

std::size_t sharedPrefix(const std::string& a, const std::string& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

// Where the literal part starts, and the codes that bring the output position there.
struct Continuation {
    // Defaults to 2 because the two initials are implied by the bucket, so a word without a
    // previous word is spelled from its third character.
    std::size_t start = 2;
    std::vector<unsigned> codes;
};

Continuation continuationFrom(const std::string& word, const std::string* previous) {
    Continuation result;
    if (previous == nullptr) {
        return result;
    }
    std::size_t shared = sharedPrefix(word, *previous);
    result.start = shared;
    if (shared == 2) {
        return result;
    }
    // With previous "cat", "cats" shares all 3 characters and continues from the end. With
    // previous "cats", "catty" shares 3 of 4 and keeps all but the last character. With previous
    // "cathode", "catnip" shares 3 and gets the skip code followed by 1.
    if (shared == previous->size()) {
        result.codes = {qv::kCodeEndOfPrevious};
    } else if (shared + 1 == previous->size()) {
        result.codes = {qv::kCodeLastOfPrevious};
    } else {
        // The count is written as a plain code, so shared - 2 must stay below 32; words of at most
        // 25 characters keep it there.
        result.codes = {qv::kCodeSkip, static_cast<unsigned>(shared - 2)};
    }
    return result;
}

unsigned letterCode(char c) { return static_cast<unsigned>(qv::characterCode(c)); }

// The shortest code sequence for `text` from letters and fragments (a fragment costs two codes).
void putLiteral(CodeStream& stream, const std::string& text,
                const std::vector<std::string>& fragments) {
    std::size_t n = text.size();
    // cost[i] is the fewest codes that spell text from i to its end. It is filled from the back,
    // so each cost[i + length] is ready when it is read.
    std::vector<int> cost(n + 1, 0);
    std::vector<int> choice(n + 1, -1);
    for (std::size_t i = n; i-- > 0;) {
        cost[i] = cost[i + 1] + 1;
        choice[i] = -1;
        for (std::size_t f = 0; f < fragments.size(); ++f) {
            const std::string& fragment = fragments[f];
            // Only fragments longer than two characters can beat spelling. The strict < keeps
            // letters, and then the earlier fragment, on ties. Example: "ation" with fragment
            // "tion" costs 1 + 2 = 3 codes instead of 5.
            if (fragment.size() > 2 && text.compare(i, fragment.size(), fragment) == 0 &&
                cost[i + fragment.size()] + 2 < cost[i]) {
                cost[i] = cost[i + fragment.size()] + 2;
                choice[i] = static_cast<int>(f);
            }
        }
    }
    for (std::size_t i = 0; i < n;) {
        if (choice[i] < 0) {
            stream.put(letterCode(text[i]));
            ++i;
        } else {
            stream.put(qv::kCodeFragment);
            // The fragment's index in the table is itself the second code.
            stream.put(static_cast<unsigned>(choice[i]));
            i += fragments[static_cast<std::size_t>(choice[i])].size();
        }
    }
}

}  // namespace

std::string literalPart(const std::string& word, const std::string* previous) {
    return word.substr(continuationFrom(word, previous).start);
}

bool encodeBucket(const std::vector<std::string>& words, const std::vector<std::string>& fragments,
                  EncodedBucket& bucket, std::string& error) {
    bucket.bytes.clear();
    std::fill(std::begin(bucket.sectionStart), std::end(bucket.sectionStart), int16_t{-1});
    CodeStream stream(bucket.bytes);
    const std::string* previous = nullptr;
    int section = -1;
    for (const std::string& word : words) {
        // Bucket words have at least three characters, so word[2] exists; its character code is
        // the section number.
        int wordSection = qv::characterCode(word[2]);
        if (wordSection != section) {
            // Pads the previous section so this one starts on a whole unit, which its recorded
            // byte offset requires.
            stream.finishUnit();
            // Section offsets are stored as int16_t, so a section may start no later than byte
            // 32766.
            if (bucket.bytes.size() > kMaxSectionOffset) {
                error = "section of \"" + word + "\" starts beyond byte " +
                        std::to_string(kMaxSectionOffset) + " of its bucket";
                return false;
            }
            section = wordSection;
            bucket.sectionStart[section] = static_cast<int16_t>(bucket.bytes.size());
            // The first word of each section is coded from its third character, independent of the
            // previous section.
            previous = nullptr;
        }
        Continuation continuation = continuationFrom(word, previous);
        for (unsigned code : continuation.codes) {
            stream.put(code);
        }
        putLiteral(stream, word.substr(continuation.start), fragments);
        stream.put(qv::kCodeEndOfWord);
        previous = &word;
    }
    stream.finishUnit();
    // The bucket's length is stored in a 16-bit descriptor field.
    if (bucket.bytes.size() > kMaxBucketBytes) {
        error = "bucket of \"" + words.front().substr(0, 2) + "\" holds " +
                std::to_string(bucket.bytes.size()) + " bytes, more than " +
                std::to_string(kMaxBucketBytes);
        return false;
    }
    return true;
}

}  // namespace quorvlex
