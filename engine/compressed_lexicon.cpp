/*
 * Loads a compressed lexicon from its index and data files and answers whether it holds a word.
 * openCompressedLexicon checks the header tags, copies the fragment texts and reads the two-letter
 * word list. It then reads one descriptor per bucket in order and, for each bucket with data,
 * seeks into the data file and reads the coded bytes into that bucket's own allocation.
 * closeCompressedLexicon frees those allocations. findInCompressed answers one-letter words
 * itself, binary-searches two-letter words, and hands longer words to decodeBucket.
 */
#include "compressed_lexicon.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "lexicon_bucket.h"
#include "library_state.h"
#include "word_decoder.h"

namespace qv {

namespace {

// Lets every early return in openCompressedLexicon close whichever files are open.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Little-endian: the bytes 0x02, 0x01 give 0x0102.
uint16_t readUint16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t readUint32(const uint8_t* bytes) {
    return static_cast<uint32_t>(readUint16(bytes)) |
           static_cast<uint32_t>(readUint16(bytes + 2)) << 16;
}

bool readExactly(std::FILE* file, void* buffer, std::size_t size) {
    return std::fread(buffer, 1, size, file) == size;
}

int fail(EngineStatus why) {
    setStatus(why);
    return -1;
}

// Takes the packed fragment texts. A text without a terminator ends at the header's end.
void readFragments(const uint8_t* header, CompressedLexicon& lexicon) {
    // Reading stops after kFragmentCount texts or once offset reaches the end of the fragment
    // area.
    std::size_t offset = kFragmentAreaBegin;
    for (std::size_t taken = 0; taken < kFragmentCount && offset < kFragmentAreaEnd; ++taken) {
        const char* text = reinterpret_cast<const char*>(header + offset);
        // Bounded by the header's end, so an unterminated text stops at byte 514. Adding 1 to
        // offset skips the terminator.
        std::size_t length = strnlen(text, kIndexHeaderSize - offset);
        char* fragment = lexicon.fragments[taken];
        std::memset(fragment, 0, sizeof lexicon.fragments[taken]);
        std::memcpy(fragment, text, length < kMaxFragmentLength ? length : kMaxFragmentLength);
        offset += length + 1;
    }
}

bool readShortWords(std::FILE* index, CompressedLexicon& lexicon) {
    uint8_t countBytes[2];
    if (!readExactly(index, countBytes, sizeof countBytes)) {
        return false;
    }
    // Read as signed, so a value above 0x7FFF becomes negative and is rejected along with any
    // count above 199.
    int16_t count = static_cast<int16_t>(readUint16(countBytes));
    if (count < 0 || count > kMaxShortWords) {
        return false;
    }
    lexicon.shortWordCount = count;
    // Sized for the largest allowed count plus one; only 2 × count bytes are read into it.
    uint8_t values[2 * (kMaxShortWords + 1)];
    if (!readExactly(index, values, 2 * static_cast<std::size_t>(count))) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        lexicon.shortWords[i] = readUint16(values + 2 * i);
    }
    return true;
}

// Layout: bytes 0–3 are the data offset, 4–5 the length, 6 and 7 the initials, then 27 two-byte
// section starts. That makes 8 + 54 = 62 bytes.
void parseDescriptor(const uint8_t* bytes, LexiconBucket& bucket) {
    bucket.dataOffset = readUint32(bytes);
    bucket.dataLength = readUint16(bytes + 4);
    bucket.data = nullptr;
    bucket.initial1 = bytes[6];
    bucket.initial2 = bytes[7];
    for (int section = 0; section < kCharacterCodes; ++section) {
        bucket.sectionStart[section] = static_cast<int16_t>(readUint16(bytes + 8 + 2 * section));
    }
}

// Reads one bucket's descriptor and coded words. Returns kStatusReady or the failure to report.
EngineStatus readBucket(std::FILE* index, std::FILE* data, LexiconBucket*& attached) {
    attached = nullptr;
    auto* bucket = static_cast<LexiconBucket*>(std::malloc(sizeof(LexiconBucket)));
    if (bucket == nullptr) {
        return kStatusOutOfMemory;
    }
    uint8_t descriptor[kBucketDescriptorSize];
    if (!readExactly(index, descriptor, sizeof descriptor)) {
        std::free(bucket);
        return kStatusDamagedFile;
    }
    parseDescriptor(descriptor, *bucket);
    // An empty bucket is still success, with `attached` left null. Its descriptor has been
    // consumed, so the next descriptor follows in the index.
    if (bucket->dataLength == 0) {
        std::free(bucket);
        return kStatusReady;
    }
    // A failed seek and a short read both count as damage.
    if (std::fseek(data, static_cast<long>(bucket->dataOffset), SEEK_SET) != 0) {
        std::free(bucket);
        return kStatusDamagedFile;
    }
    bucket->data = static_cast<uint8_t*>(std::malloc(bucket->dataLength));
    if (bucket->data == nullptr) {
        std::free(bucket);
        return kStatusOutOfMemory;
    }
    if (!readExactly(data, bucket->data, bucket->dataLength)) {
        std::free(bucket->data);
        std::free(bucket);
        return kStatusDamagedFile;
    }
    attached = bucket;
    return kStatusReady;
}

int findShortWord(const CompressedLexicon& lexicon, const char* word) {
    // Packs the two characters as first << 8 | second, so "an" gives 0x616E. The search only works
    // if shortWords is in ascending order.
    int value = static_cast<unsigned char>(word[0]) << 8 | static_cast<unsigned char>(word[1]);
    int low = 0;
    int high = lexicon.shortWordCount - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        int order = value - lexicon.shortWords[middle];
        if (order == 0) {
            return 1;
        }
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return 0;
}

}  // namespace

// Buckets are read in number order, so descriptor k in the file belongs to bucket k.
int openCompressedLexicon(const char* basePath, CompressedLexicon& lexicon) {
    File index(std::fopen((std::string(basePath) + ".li").c_str(), "rb"));
    if (!index) {
        return fail(kStatusFileNotOpened);
    }
    uint8_t header[kIndexHeaderSize];
    if (!readExactly(index.get(), header, sizeof header) || readUint16(header) != kIndexTag1 ||
        readUint16(header + 2) != kIndexTag2) {
        return fail(kStatusDamagedFile);
    }
    readFragments(header, lexicon);
    if (!readShortWords(index.get(), lexicon)) {
        return fail(kStatusDamagedFile);
    }
    File data(std::fopen((std::string(basePath) + ".ld").c_str(), "rb"));
    if (!data) {
        return fail(kStatusFileNotOpened);
    }
    for (int number = 0; number < kBucketCount; ++number) {
        LexiconBucket* bucket = nullptr;
        EngineStatus outcome = readBucket(index.get(), data.get(), bucket);
        if (outcome != kStatusReady) {
            return fail(outcome);
        }
        if (bucket != nullptr) {
            // Only buckets with data are stored; the others keep the null from the zero-filled
            // record.
            lexicon.buckets[number] = bucket;
        }
    }
    return 1;
}

void closeCompressedLexicon(CompressedLexicon& lexicon) {
    // The record is packed, so its pointers are read by index, never bound to references.
    for (int number = 0; number < kBucketCount; ++number) {
        LexiconBucket* bucket = lexicon.buckets[number];
        if (bucket != nullptr) {
            std::free(bucket->data);
            std::free(bucket);
        }
    }
}

int findInCompressed(const CompressedLexicon& lexicon, const char* word) {
    // The empty word is never held.
    if (word[0] == '\0') {
        return 0;
    }
    if (word[1] == '\0') {
        // Only these three one-letter words are held, whatever the files contain.
        return word[0] == 'a' || word[0] == 'i' || word[0] == 'o';
    }
    if (word[2] == '\0') {
        return findShortWord(lexicon, word);
    }
    // The result is negative when either of the first two characters has no code; for example,
    // "3rd" gives -1.
    int number = bucketNumber(word);
    if (number < 0 || lexicon.buckets[number] == nullptr) {
        return 0;
    }
    // The comparison is strcmp, so a word matches only when its bytes equal the decoded word
    // exactly.
    return decodeBucket(*lexicon.buckets[number], word, true, [](const char* target,
                                                                 const char* decoded) {
        return std::strcmp(target, decoded);
    }, lexicon);
}

}  // namespace qv

// C entry point; returns openCompressedLexicon's 1 or -1 as int16_t.
extern "C" int16_t QV_OPENCOMPRESSEDLEX(const char* basePath, CompressedLexicon* lexicon) {
    return static_cast<int16_t>(qv::openCompressedLexicon(basePath, *lexicon));
}

extern "C" void QV_CLOSECOMPRESSEDLEX(CompressedLexicon* lexicon) {
    qv::closeCompressedLexicon(*lexicon);
}
