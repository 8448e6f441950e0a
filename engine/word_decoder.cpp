/*
 * Picks the stretch of a bucket's coded bytes that one walk decodes, then runs decodeRange over
 * it. A plain visitor function is wrapped so that it receives the target with each decoded word.
 */
#include "word_decoder.h"

namespace qv {

namespace {

// Offsets step in 16-bit units, so the lowest bit is cleared; for example, 7 becomes 6.
std::size_t withoutLowestBit(int value) { return static_cast<std::size_t>(value) & ~std::size_t{1}; }

}  // namespace

bool chooseRange(const LexiconBucket& bucket, const char* target, bool bySection, ByteRange& range) {
    std::size_t bucketEnd = withoutLowestBit(bucket.dataLength);
    range = {0, bucketEnd};
    // A target shorter than three characters has no third character to pick a section, so the
    // whole bucket is walked.
    if (!bySection || target[0] == '\0' || target[1] == '\0' || target[2] == '\0') {
        return true;
    }
    int section = characterCode(target[2]);
    if (section < 0 || bucket.sectionStart[section] < 0) {
        return false;
    }
    range.begin = withoutLowestBit(bucket.sectionStart[section]);
    // The next section's start bounds the range only when it is positive; otherwise the range runs
    // on to the bucket's end.
    if (section + 1 < kCharacterCodes && bucket.sectionStart[section + 1] > 0) {
        range.end = withoutLowestBit(bucket.sectionStart[section + 1]);
    }
    // A damaged index may name offsets beyond the bucket's bytes: never decode past them.
    if (range.end > bucketEnd) {
        range.end = bucketEnd;
    }
    return true;
}

int decodeBucket(const LexiconBucket& bucket, const char* target, bool bySection,
                 WordVisitor visitor, const CompressedLexicon& lexicon) {
    ByteRange range;
    if (!chooseRange(bucket, target, bySection, range)) {
        return 0;
    }
    return decodeRange(bucket, range, lexicon,
                       [&](const char* decoded) { return visitor(target, decoded); });
}

}  // namespace qv
