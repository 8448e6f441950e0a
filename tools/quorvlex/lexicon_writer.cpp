/*
 * Builds the three lexicon files from the sorted word sets. Bucket words are grouped by bucket,
 * and their spelled-out parts feed the fragment chooser before each bucket is coded with the
 * chosen fragments. The index gets a header of tags, fragments and two-letter words, then one
 * descriptor per bucket with its data offset, length, initials and section starts. List limits are
 * checked before anything is built, and each file is written under a temporary name first.
 */
#include "lexicon_writer.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bucket_encoder.h"
#include "compressed_lexicon.h"
#include "fragment_chooser.h"
#include "lexicon_bucket.h"

namespace quorvlex {

namespace {

using Buckets = std::array<std::vector<std::string>, kBucketCount>;

// A std::set iterates in ascending order, so each bucket's vector comes out ascending, as
// encodeBucket requires.
Buckets groupByBucket(const std::set<std::string>& words) {
    Buckets buckets;
    for (const std::string& word : words) {
        buckets[static_cast<std::size_t>(qv::bucketNumber(word.c_str()))].push_back(word);
    }
    return buckets;
}

std::vector<std::string> literalParts(const Buckets& buckets) {
    std::vector<std::string> literals;
    for (const auto& words : buckets) {
        const std::string* previous = nullptr;
        for (const std::string& word : words) {
            // Resets at each new third character exactly as encodeBucket does, so the chooser
            // counts the same literal texts the coder will spell.
            if (previous != nullptr && (*previous)[2] != word[2]) {
                previous = nullptr;
            }
            literals.push_back(literalPart(word, previous));
            previous = &word;
        }
    }
    return literals;
}

// Low byte first, so values are stored little-endian.
void putUint16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void putUint32(std::vector<uint8_t>& out, uint32_t value) {
    putUint16(out, value & 0xFFFF);
    putUint16(out, value >> 16);
}

// Maps a character code back to its character: 0 is the apostrophe and 1 to 26 are a to z.
char initialOf(int code) { return code == 0 ? '\'' : static_cast<char>('a' + code - 1); }

std::vector<uint8_t> indexHeader(const std::vector<std::string>& fragments,
                                 const std::set<std::string>& shortWords) {
    std::vector<uint8_t> out;
    putUint16(out, qv::kIndexTag1);
    putUint16(out, qv::kIndexTag2);
    for (const std::string& fragment : fragments) {
        out.insert(out.end(), fragment.begin(), fragment.end());
        out.push_back(0);
    }
    // Each fragment ends in a NUL, and the area is padded with zeros to the fixed header size; the
    // two-letter count starts after it.
    out.resize(qv::kIndexHeaderSize, 0);
    putUint16(out, static_cast<unsigned>(shortWords.size()));
    for (const std::string& word : shortWords) {
        // First character in the high byte, the layout readLexiconWords unpacks.
        putUint16(out, static_cast<unsigned char>(word[0]) << 8 | static_cast<unsigned char>(word[1]));
    }
    return out;
}

void putDescriptor(std::vector<uint8_t>& index, int number, uint32_t offset,
                   const EncodedBucket& bucket) {
    // Descriptor layout: 32-bit data offset, 16-bit length, the two initials, then one 16-bit
    // start per section, -1 for an empty section.
    putUint32(index, offset);
    putUint16(index, static_cast<unsigned>(bucket.bytes.size()));
    // The bucket number splits into the first initial's code (the quotient) and the second
    // initial's code (the remainder).
    index.push_back(static_cast<uint8_t>(initialOf(number / kCharacterCodes)));
    index.push_back(static_cast<uint8_t>(initialOf(number % kCharacterCodes)));
    for (int16_t start : bucket.sectionStart) {
        putUint16(index, static_cast<uint16_t>(start));
    }
}

// Writes beside the target and renames over it, so a failure never leaves a broken file.
bool writeFile(const std::string& path, const std::string& bytes, std::string& error) {
    // The temporary file sits beside the target, so the rename stays within one directory.
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close, so a failed flush at close also counts as a write failure.
        if (!out) {
            std::remove(temporary.c_str());
            error = path + ": cannot write";
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = path + ": cannot write";
        return false;
    }
    return true;
}

std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

bool writeLexicon(const SortedWords& words, const std::string& basePath, LexiconSummary& summary,
                  std::string& error) {
    // Both limits are checked before any file is touched, and the message names the last word in
    // sorted order.
    if (words.shortWords.size() > kMaxShortWordCount) {
        error = std::to_string(words.shortWords.size()) + " two-letter words, more than " +
                std::to_string(kMaxShortWordCount) + " (the last is \"" +
                *words.shortWords.rbegin() + "\")";
        return false;
    }
    if (words.extraWords.size() > kMaxExtraWordCount) {
        error = std::to_string(words.extraWords.size()) +
                " words with characters other than letters and the apostrophe, more than " +
                std::to_string(kMaxExtraWordCount) + " (the last is \"" +
                *words.extraWords.rbegin() + "\")";
        return false;
    }
    Buckets buckets = groupByBucket(words.bucketWords);
    std::vector<std::string> fragments = chooseFragments(literalParts(buckets));

    summary = {};
    summary.fragments = fragments.size();
    std::vector<uint8_t> index = indexHeader(fragments, words.shortWords);
    std::vector<uint8_t> data;
    for (int number = 0; number < kBucketCount; ++number) {
        const auto& bucketWords = buckets[static_cast<std::size_t>(number)];
        // bucket{} zeroes sectionStart, so an empty bucket needs the fill below to mark every
        // section -1.
        EncodedBucket bucket{};
        if (!bucketWords.empty() && !encodeBucket(bucketWords, fragments, bucket, error)) {
            return false;
        }
        if (bucket.bytes.empty()) {
            std::fill(std::begin(bucket.sectionStart), std::end(bucket.sectionStart), -1);
        }
        // Offsets are cumulative: each bucket's data follows the previous bucket's in .ld.
        putDescriptor(index, number, static_cast<uint32_t>(data.size()), bucket);
        data.insert(data.end(), bucket.bytes.begin(), bucket.bytes.end());
        // Strictly greater keeps the first of equal sizes, and an empty bucket never qualifies, so
        // front() is never called on an empty list.
        if (bucket.bytes.size() > summary.largestBucketBytes) {
            summary.largestBucketBytes = bucket.bytes.size();
            summary.largestBucket = bucketWords.front().substr(0, 2);
        }
    }
    std::string extra;
    for (const std::string& word : words.extraWords) {
        extra += word + "\n";
    }
    summary.words = words.bucketWords.size() + words.shortWords.size() + words.extraWords.size();
    summary.indexBytes = index.size();
    summary.dataBytes = data.size();
    summary.extraBytes = extra.size();
    // The && chain stops at the first failed write, so files later in the chain keep whatever they
    // held before.
    return writeFile(basePath + ".ld", asText(data), error) &&
           writeFile(basePath + ".li", asText(index), error) &&
           writeFile(basePath + ".lf", extra, error);
}

}  // namespace quorvlex
