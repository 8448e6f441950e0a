/*
 * Opens a compressed lexicon through the engine's own routines and walks every stored word, either
 * to list the words it accepts or to check its bucket data against the engine's ordering and
 * lookup rules. openLexicon wraps the result in a unique_ptr whose deleter closes it, so every
 * return path releases it. forEachBucketWord decodes each non-empty bucket in full and passes each
 * word, with its bucket number, to a visitor.
 */
#include "lexicon_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "compressed_lexicon.h"
#include "extra_word_list.h"
#include "lexicon_bucket.h"
#include "library_state.h"
#include "word_decoder.h"

namespace quorvlex {

namespace {

struct LexiconCloser {
    void operator()(CompressedLexicon* lexicon) const {
        qv::closeCompressedLexicon(*lexicon);
        delete lexicon;
    }
};
using OpenLexicon = std::unique_ptr<CompressedLexicon, LexiconCloser>;

// Only file-opening and memory failures get their own text; every other status is reported as
// damaged data.
const char* statusReason(qv::EngineStatus status) {
    switch (status) {
        case qv::kStatusFileNotOpened:
            return "cannot open the .li or .ld file";
        case qv::kStatusOutOfMemory:
            return "out of memory";
        default:
            return "the lexicon files are damaged or short";
    }
}

OpenLexicon openLexicon(const std::string& basePath, std::string& error) {
    OpenLexicon lexicon(new CompressedLexicon{});
    // On failure the reason is read from the engine's status right after the failed open.
    if (qv::openCompressedLexicon(basePath.c_str(), *lexicon) != 1) {
        error = basePath + ": " + statusReason(qv::status());
        return nullptr;
    }
    return lexicon;
}

template <typename Visit>
void forEachBucketWord(const CompressedLexicon& lexicon, Visit&& visit) {
    for (int number = 0; number < kBucketCount; ++number) {
        const LexiconBucket* bucket = lexicon.buckets[number];
        if (bucket == nullptr) {
            continue;
        }
        // Clearing the low bit rounds the length down to whole 16-bit units, the size the coder
        // writes.
        qv::ByteRange whole{0, static_cast<std::size_t>(bucket->dataLength & ~1u)};
        qv::decodeRange(*bucket, whole, lexicon, [&](const char* word) {
            visit(number, word);
            return 1;
        });
    }
}

}  // namespace

bool readLexiconWords(const std::string& basePath, std::vector<std::string>& words,
                      std::string& error) {
    OpenLexicon lexicon = openLexicon(basePath, error);
    if (!lexicon) {
        return false;
    }
    // The three one-letter words are fixed here rather than read from the files.
    words = {"a", "i", "o"};
    for (int i = 0; i < lexicon->shortWordCount; ++i) {
        uint16_t value = lexicon->shortWords[i];
        // Each two-letter word is one 16-bit value with the first character in the high byte.
        words.push_back({static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)});
    }
    forEachBucketWord(*lexicon, [&](int, const char* word) { words.emplace_back(word); });
    qv::readExtraWordList(basePath.c_str());
    for (std::size_t i = 0; i < qv::extraWordCount(); ++i) {
        words.emplace_back(qv::extraWord(i));
    }
    // The three sources interleave in order, so the whole list is sorted once at the end.
    std::sort(words.begin(), words.end());
    return true;
}

bool verifyLexicon(const std::string& basePath, std::string& error) {
    OpenLexicon lexicon = openLexicon(basePath, error);
    if (!lexicon) {
        return false;
    }
    std::string previous;
    int previousBucket = -1;
    forEachBucketWord(*lexicon, [&](int number, const char* word) {
        // After the first fault the remaining words are still visited but ignored, so the reported
        // fault is the first one.
        if (!error.empty()) {
            return;
        }
        if (qv::bucketNumber(word) != number) {
            error = "\"" + std::string(word) + "\" is not in its bucket";
        } else if (number == previousBucket && std::strcmp(previous.c_str(), word) >= 0) {
            error = "\"" + std::string(word) + "\" does not follow \"" + previous + "\"";
        } else if (qv::findInCompressed(*lexicon, word) != 1) {
            error = "\"" + std::string(word) + "\" is not found by a lookup";
        }
        previous = word;
        previousBucket = number;
    });
    if (!error.empty()) {
        error = basePath + ": " + error;
        return false;
    }
    return true;
}

}  // namespace quorvlex
